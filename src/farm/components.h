/*
 * Declares the one call that registers the farm's components.
 */
#pragma once

void RegisterFarmComponents();
