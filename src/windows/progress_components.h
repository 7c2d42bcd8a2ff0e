#pragma once

/// Makes the windows of worlds, upgrades, goals and the shop known to templates.
void RegisterProgressComponents();
