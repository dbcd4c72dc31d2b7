#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A linked vertex and fragment shader. Look uniform locations up once, at load, and keep them.
class ShaderProgram {
public:
    /// From two files under `assets/shaders/`, with `defines` (lines of `#define`) put after each one's version line
    /// for a variant of them. Throws a `DisplayError` naming the file and GL's complaint.
    static std::shared_ptr<ShaderProgram> Load(std::string_view vertexName, std::string_view fragmentName,
                                               std::string_view defines = {});
    /// From source text; `label` names it in errors.
    ShaderProgram(std::string_view label, const std::string& vertexSource, const std::string& fragmentSource);

    void Use() const { glUseProgram(_program.Get()); }
    GLuint Name() const { return _program.Get(); }
    /// -1 when the program has no such active uniform.
    GLint Location(const char* uniform) const { return glGetUniformLocation(_program.Get(), uniform); }

    /// Setters for the program in use.
    static void Set(GLint location, float value) { glUniform1f(location, value); }
    static void Set(GLint location, int value) { glUniform1i(location, value); }
    static void Set(GLint location, Vec2 value) { glUniform2f(location, value.x, value.y); }
    static void Set(GLint location, Vec3 value) { glUniform3f(location, value.x, value.y, value.z); }
    static void Set(GLint location, Vec4 value) { glUniform4f(location, value.x, value.y, value.z, value.w); }
    static void Set(GLint location, Color value) { glUniform4f(location, value.r, value.g, value.b, value.a); }
    static void Set(GLint location, const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0][0]); }

private:
    ProgramName _program;
};

}  // namespace engine
