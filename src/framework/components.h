#pragma once

/// Makes the start-up objects, the framework's windows and its widgets known to templates, and has labels translate
/// their `key`.
void RegisterFrameworkComponents();
