#pragma once

// What nearly every game class needs of the engine. Scene classes add "engine/scene/component.h".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Component;
class Element;
class Image;
class Label;
class Node;
}  // namespace engine

using namespace engine;
