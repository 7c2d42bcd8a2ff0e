#pragma once

/// Lets templates name the reward and effect widgets.
void RegisterEffectComponents();
