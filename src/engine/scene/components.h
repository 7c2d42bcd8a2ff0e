#pragma once

namespace engine {

/// Makes the animator and the physics components known to templates.
void RegisterSceneComponents();

}  // namespace engine
