/*
 * Declares the one call that registers the executives' windows.
 */
#pragma once

void RegisterExecutiveComponents();
