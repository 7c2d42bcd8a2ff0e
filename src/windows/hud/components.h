#pragma once

/// Lets templates name the main screen's windows, and those that its bubbles and a return to the game open.
void RegisterHudComponents();
