/*
 * Declares the one call that registers the event components.
 */
#pragma once

void RegisterEventComponents();
