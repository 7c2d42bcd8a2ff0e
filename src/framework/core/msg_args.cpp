/*
 * Raises the errors for a payload that is read wrongly: an item taken as another type, or an index
 * past the end.
 */
#include "framework/core/msg_args.h"

#include <stdexcept>

#include <fmt/core.h>

namespace {

/// Picks the type out of a function signature that ends in "T = int]".
std::string_view TypeIn(std::string_view signature) {
    constexpr std::string_view lead = "T = ";
    // Keeps what follows the last "T = " and drops the closing bracket, so "[T = int]" gives
    // "int".
    signature.remove_prefix(signature.rfind(lead) + lead.size());
    signature.remove_suffix(1);
    return signature;
}

}  // namespace

void MsgArg::ThrowWrongType(TypeTag wanted) const {
    throw std::logic_error(fmt::format("a message's {} was read as {}", TypeIn(type()), TypeIn(wanted())));
}

const MsgArg& MsgArgs::At(std::size_t index) const {
    if (index >= items.size()) {
        throw std::logic_error(fmt::format("item {} was read from a message of {} items", index, items.size()));
    }
    return items[index];
}
