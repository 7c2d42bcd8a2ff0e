/*
 * Declares the one call that registers the spin components.
 */
#pragma once

void RegisterSpinComponents();
