/*
 * Manages the small shared record that tells owners and handles whether their object still lives,
 * and words the error for a bad handle.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the free; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

Owner::Owner(const Tracked& object) : Owner(object.Self()) {}

Owner::Owner(const Tracked* object) : Owner(object ? object->Self() : Owner()) {}

Owner Owner::Forever() {
    // It is never deleted, so no destructor marks it dead.
    static const auto* immortal = new Tracked;
    return immortal;
}

void Owner::Release() {
    // The count covers owners, not the object, so the record outlives a dead object until its last
    // handle is gone.
    if (--life->users == 0) delete life;
}

const Owner& Tracked::Self() const {
    // Made on first use, with its count of 1 standing for `self`.
    if (!self.life) self.life = new Owner::Life;
    return self;
}

void ThrowBadHandle(const char* function, bool empty) {
    // The signature ends in "[with T = engine::Node]".
    std::string_view type = function;
    type = type.substr(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error(std::string(empty ? "An empty" : "A dead") + " handle of " + std::string(type) +
                           " was used");
}

}  // namespace engine
