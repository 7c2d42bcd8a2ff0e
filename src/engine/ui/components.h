#pragma once

namespace engine {

/// Registers the interface's components, and hooks presses and layout into the frame loop.
void RegisterUiComponents();

}  // namespace engine
