#pragma once

namespace engine {

/// Makes cameras, lights, models, sprites and effects known to templates.
void RegisterRenderComponents();

}  // namespace engine
