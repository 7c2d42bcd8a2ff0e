#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

template <class T>
class Handle;
class Tracked;

/// A class's qualified name, as written in the code.
std::string TypeName(const std::type_info& type);

/// Tells whether an object still lives. Whatever is started for an owner (a listener, a tween, a routine) ends with it.
/// Made from `this`, a reference or a handle; an empty one counts as dead.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked& object);
    Owner(const Tracked* object);
    template <class T>
    Owner(const Handle<T>& handle) : Owner(handle.owner) {}
    Owner(const Owner& other) : life(other.life) {
        if (life) ++life->users;
    }
    Owner(Owner&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    Owner& operator=(Owner other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~Owner() {
        if (life) Release();
    }

    /// For callbacks that capture nothing that can die.
    static Owner Forever();

    bool Alive() const { return life && life->alive; }
    bool operator==(const Owner& other) const { return life == other.life; }

private:
    friend class Tracked;
    struct Life {
        int users = 1;
        bool alive = true;
    };

    void Release();

    Life* life = nullptr;
};

/// The base of whatever can be an owner or be held by a handle. A copy is another object.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() {
        if (self.life) self.life->alive = false;
    }

protected:
    /// Makes every handle dead ahead of the destructor.
    void Expire() const { Self().life->alive = false; }

private:
    friend class Owner;
    const Owner& Self() const;

    mutable Owner self;
};

[[noreturn]] void ThrowBadHandle(const char* function, bool empty);

/// A checked pointer: false once its object is gone, and using it then throws. `T` may be forward-declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : object(&target), owner(static_cast<const Tracked&>(target)) {}
    Handle(T* target) : object(target), owner(static_cast<const Tracked*>(target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : object(other.Ptr()), owner(other) {}

    explicit operator bool() const { return owner.Alive(); }
    /// The object, or null when there is none.
    T* Ptr() const { return owner.Alive() ? object : nullptr; }

    T& operator*() const {
        if (!owner.Alive()) ThrowBadHandle(__PRETTY_FUNCTION__, object == nullptr);
        return *object;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    bool operator==(const Handle& other) const { return Ptr() == other.Ptr(); }
    bool operator==(const T* other) const { return Ptr() == other; }
    bool operator==(std::nullptr_t) const { return !owner.Alive(); }

private:
    friend class Owner;

    T* object = nullptr;
    Owner owner;
};

}  // namespace engine
