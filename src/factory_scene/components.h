/*
 * Declares the one call that registers the factory scene's components.
 */
#pragma once

void RegisterFactorySceneComponents();
