/*
 * Declares the call that registers the manager windows.
 */
#pragma once

void RegisterManagerComponents();
