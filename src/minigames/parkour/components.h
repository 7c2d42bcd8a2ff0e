#pragma once

/// Registers the components that the parkour run's templates name.
void RegisterParkourComponents();
