/*
 * Builds a GL program from two sources, ties its samplers to their texture units once, and then
 * only needs the matrix at each Use. A failed build ends in an exception.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>

#include "engine/render/quad_batch.h"

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    // GLSL ES wants the version on the very first line, so sources must not bring their own.
    const std::string text = "#version 300 es\nprecision highp float;\n" + source;
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    // The compile status is not asked for: a shader that failed makes the link fail, which the
    // constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it for deletion; it lives on while attached.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(id);
        throw std::runtime_error(std::string("A shader does not compile: ") + reason.data());
    }

    viewProjectionLocation = glGetUniformLocation(id, "viewProjection");
    glUseProgram(id);
    for (int unit = 0; unit < QuadBatch::textureSlots; ++unit) {
        // A page the shader lacks has location -1, which GL ignores.
        glUniform1i(glGetUniformLocation(id, ("page" + std::to_string(unit)).c_str()), unit);
    }
}

Program::~Program() {
    if (contextAlive) glDeleteProgram(id);
}

void Program::Use(const Mat4& viewProjection) const {
    glUseProgram(id);
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, &viewProjection[0][0]);
}

}  // namespace engine::gl
