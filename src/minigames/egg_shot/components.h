#pragma once

/// Registers the components that the egg shot's templates name.
void RegisterEggShotComponents();
