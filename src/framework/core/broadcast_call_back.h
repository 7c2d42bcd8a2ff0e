#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "framework/core/msg_args.h"
#include "framework/prelude.h"

/// A message handler: one method of one object. Two made from the same pair are equal, and it ends with its object.
/// The method takes the leading items of the payload as typed parameters (none, some or all), or a `const MsgArgs&`.
class BroadcastCallBack {
public:
    template <class T, class Base, class... Params>
    BroadcastCallBack(T* target, void (Base::*method)(Params...))
        : owner(target), object(static_cast<Base*>(target)), call(&Call<Base, Params...>) {
        static_assert(sizeof(method) == sizeof(MethodBytes));
        std::memcpy(methodBytes.data(), &method, sizeof(method));
    }

    void operator()(const MsgArgs& objs) const {
        if (owner.Alive()) call(*this, objs);
    }
    bool operator==(const BroadcastCallBack& other) const {
        return owner == other.owner && object == other.object && methodBytes == other.methodBytes;
    }
    const Owner& GetOwner() const { return owner; }

private:
    using MethodBytes = std::array<char, sizeof(void (Owner::*)())>;

    template <class Base, class... Params>
    static void Call(const BroadcastCallBack& self, const MsgArgs& objs) {
        void (Base::*method)(Params...);
        std::memcpy(&method, self.methodBytes.data(), sizeof(method));
        Base& target = *static_cast<Base*>(self.object);
        if constexpr (std::is_same_v<void(Params...), void(const MsgArgs&)>) {
            (target.*method)(objs);
        } else {
            [&]<std::size_t... index>(std::index_sequence<index...>) {
                (target.*method)(objs.Get<std::remove_cvref_t<Params>>(index)...);
            }
            (std::index_sequence_for<Params...>());
        }
    }

    Owner owner;
    void* object;
    MethodBytes methodBytes{};
    void (*call)(const BroadcastCallBack&, const MsgArgs&);
};
