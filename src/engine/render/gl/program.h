#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

namespace engine::gl {

/// A shader pair with a `viewProjection` matrix and, optionally, samplers `page0`, `page1`, ... on those units.
class Program {
public:
    /// Throws when the sources do not compile.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use(const Mat4& viewProjection) const;

private:
    GLuint id;
    GLint viewProjectionLocation;
};

}  // namespace engine::gl
