#pragma once

#include <string>
#include <typeinfo>

/// A class's name without its namespace. Windows, tables and the nodes of scene singletons are named by it.
std::string ClassName(const std::type_info& type);
