#pragma once

/// Registers the components that the egg match's templates name.
void RegisterEggMatchComponents();
