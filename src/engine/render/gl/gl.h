#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

/// Whether GL may be called. Objects that outlive the context must not try to delete their GL names.
inline bool contextAlive = false;

}  // namespace engine::gl
