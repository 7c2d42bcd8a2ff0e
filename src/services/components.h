#pragma once

/// Lets templates name the components of the advertising, analytics and device services.
void RegisterServicesComponents();
