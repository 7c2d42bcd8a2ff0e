#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Whether the elements inside a component's element are more nodes and components, or its own data (shapes, clips).
enum class Nested { Nodes, Data };

/// The components that templates can name.
class Registry {
public:
    struct Entry {
        std::unique_ptr<Component> (*make)();
        Nested nested;
    };

    /// Under its qualified name, with "." for "::" and without the engine's own: `<MergeGame.FloorView/>`, `<Image/>`.
    template <class T>
    static void Add(Nested nested = Nested::Nodes) {
        Add(typeid(T), {&Component::Make<T>, nested});
    }
    template <class... T>
    static void AddAll() {
        (Add<T>(), ...);
    }

    static const Entry* Find(const std::string& tag);

private:
    static void Add(const std::type_info& type, Entry entry);
};

}  // namespace engine
