#pragma once

#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

/// The base of every plain singleton. It can own message handlers, delays, tweens and routines.
class ISingleton : public Tracked, public Subscriptions {
public:
    ISingleton() = default;
    ISingleton(const ISingleton&) = delete;
    ISingleton& operator=(const ISingleton&) = delete;
};

/// The one `T` of the process, made on first use and never destroyed.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        static T* const instance = new T();
        return *instance;
    }
};
