#pragma once

/// Makes the components of every folder known to templates. Calling it again does nothing.
void RegisterAllComponents();
