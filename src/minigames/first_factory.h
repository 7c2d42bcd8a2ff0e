#pragma once

/// Whether the first factory has come far enough for a side game: that many open floors, or any upgrade.
bool FirstFactoryHasReached(int floors);
