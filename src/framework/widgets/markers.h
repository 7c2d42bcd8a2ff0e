#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Marks a node as one state of a control. It has no behaviour.
class UIState : public Component {};

/// Marks the node that receives a scene's input. It has no behaviour.
class InputSystemWarning : public Component {};
