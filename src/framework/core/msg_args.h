#pragma once

#include <array>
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
            if constexpr (std::is_same_v<T, engine::Vec3>) {
                const auto xyz = Read<Xyz>();
                return {xyz[0], xyz[1], xyz[2]};
            } else {
                return Read<T>();
            }
        }
    }

private:
    using TypeTag = const char* (*)();

    /// Its address stands for the type, which may be only forward-declared; its result names it in errors.
    template <class T>
    static const char* Type() {
        return __PRETTY_FUNCTION__;
    }

    /// A `Vec3` is not trivially copyable (its constructor zeroes it), so it travels as its three floats.
    using Xyz = std::array<float, 3>;

    template <class T>
    void Store(const T& value) {
        type = &Type<T>;
        if constexpr (std::is_same_v<T, engine::Vec3>) {
            Write(Xyz{value.x, value.y, value.z});
        } else {
            Write(value);
        }
    }
    // Pointers are among the values, so `sizeof` of a pointer is meant here.
    // NOLINTBEGIN(bugprone-sizeof-expression)
    template <class T>
    void Write(const T& raw) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(bytes));
        std::memcpy(bytes.data(), &raw, sizeof(T));
    }
    template <class T>
    T Read() const {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(bytes));
        T raw{};
        std::memcpy(&raw, bytes.data(), sizeof(T));
        return raw;
    }
    // NOLINTEND(bugprone-sizeof-expression)
    [[noreturn]] void ThrowWrongType(TypeTag wanted) const;

    TypeTag type = nullptr;
    std::array<std::byte, sizeof(std::string_view)> bytes{};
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
