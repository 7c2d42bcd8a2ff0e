#pragma once

#include "framework/ui/base_window.h"
#include "framework/ui/window_mgr.h"

/// The base of window `T`, whose template is "ui/Win_" + its class name.
template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    /// The one window of this class; it is made, closed, when first asked for. Throws when it cannot be made.
    static T& Instance() {
        if (!instance_) instance_ = dynamic_cast<T*>(WindowMgr::GetWindow(ClassName(typeid(T))).Ptr());
        return *instance_;
    }

private:
    static inline Handle<T> instance_;
};
