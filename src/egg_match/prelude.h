#pragma once

// What nearly every class of the egg match needs of the engine.

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/assets/element.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "framework/prelude.h"
