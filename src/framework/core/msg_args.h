#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"

/// What a message can carry besides text. Nothing is converted, so a `size_t` or a `Vec2` does not compile.
template <class T>
concept MsgValue = std::is_enum_v<T> || std::is_pointer_v<T> || std::is_same_v<T, bool> || std::is_same_v<T, int> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, engine::Vec3>;

/// One item of a payload, with its exact type. Texts and objects are borrowed for the length of the dispatch.
class MsgArg {
public:
    template <class T>
    requires MsgValue<T> || std::is_convertible_v<const T&, std::string_view>
    explicit MsgArg(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Store(std::string_view(value));
        } else {
            Store(value);
        }
    }

    /// Throws when the item has another type. Text is read as `std::string` or `std::string_view`.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return T(As<std::string_view>());
        } else {
            static_assert(MsgValue<T> || std::is_same_v<T, std::string_view>, "no message carries this type");
            if (type != &Type<T>) ThrowWrongType(&Type<T>);
            T value;
            std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
            return value;
        }
    }

private:
    using TypeTag = const char* (*)();

    /// Its address stands for the type, which may be only forward-declared; its result names it in errors.
    template <class T>
    static const char* Type() {
        return __PRETTY_FUNCTION__;
    }

    template <class T>
    void Store(const T& value) {
        static_assert(sizeof(T) <= sizeof(bytes));
        type = &Type<T>;
        std::memcpy(bytes, &value, sizeof(T));
    }
    [[noreturn]] void ThrowWrongType(TypeTag wanted) const;

    TypeTag type = nullptr;
    std::byte bytes[sizeof(std::string_view)]{};
};

/// The payload of a message, by position.
class MsgArgs {
public:
    MsgArgs() = default;
    explicit MsgArgs(std::span<const MsgArg> items) : items(items) {}

    std::size_t size() const { return items.size(); }
    /// Throws when the payload is too short or the item has another type.
    template <class T>
    T Get(std::size_t index) const {
        return At(index).As<T>();
    }

private:
    const MsgArg& At(std::size_t index) const;

    std::span<const MsgArg> items;
};
