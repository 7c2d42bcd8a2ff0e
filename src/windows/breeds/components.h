/*
 * Declares the one call that registers the breed windows.
 */
#pragma once

void RegisterBreedComponents();
