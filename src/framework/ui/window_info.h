#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// The layer of a window, from the bottom.
enum class WindowType { Normal = 0, Modal = 1, Tips = 2, System = 3 };

/// How a window comes or goes.
enum class OpenAnimType { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

/// A window's settings, on the root of its template. The attributes have the fields' names.
class WindowInfo : public Component {
public:
    void Load(const Element& element) override;

    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;      // seconds, of both animations and the mask's fade
    bool closeOnEmpty = false;  // a tap beside the content closes it
    bool mask = false;          // dims and blocks what lies behind
    Vec3 defaultPos{0};         // where the `Position` animation slides from and to
    Vec3 openPos{0};
    int group = 0;  // opening it closes the others of its group, unless that is 0
};
