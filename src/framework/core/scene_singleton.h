#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "framework/core/class_name.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

/// The one `T` component of the scene. Asking for it when the scene has none makes one, on a node of its own.
template <class T>
class SceneSingleton : public Component, public Subscriptions {
public:
    static T& Instance() {
        if (!instance) instance = Scene::FindActive<T>();
        if (!instance) instance = Scene::Create(ClassName(typeid(T))).template Add<T>();
        return *instance;
    }

    /// A second instance destroys its node. Overrides call this first.
    void OnCreate() override {
        T* const self = static_cast<T*>(this);
        if (!instance) instance = self;
        if (instance == self) return;
        Log::Warning("has instance destory {}", ClassName(typeid(T)));
        node().Destroy();
    }

private:
    static inline Handle<T> instance;
};
