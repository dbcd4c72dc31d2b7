/*
 * Builds GL programs from GLSL text. `Load` reads the two assets, puts the defines into both and
 * hands the text to the constructor, which compiles each stage, links them and drops the shader
 * objects, so that only the program stays. A stage that does not compile or a pair that does not
 * link ends in a `DisplayError` with GL's log, put on one line by `InfoLog`.
 */
#include "engine/render/shader.h"

#include "engine/core/files.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null, and is 0 when there is no log. The buffer still gets
    // one character then, which the loop below strips, so the result is an empty string.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    for (char& c : log)
        if (c == '\n') c = ' ';
    return log;
}

// The caller owns the shader returned and must delete it. On failure nothing is left to delete,
// and the log is read first because it goes with the shader.
GLuint Compile(GLenum stage, const std::string& source, std::string_view label) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw DisplayError(fmt::format("The shader {} does not compile: {}", label, log));
    }
    return shader;
}

/// A shader's source with `defines` after its first line, which GLSL keeps for the version.
std::string WithDefines(std::string source, std::string_view defines) {
    if (defines.empty()) return source;
    const std::size_t lineEnd = source.find('\n');
    // Source of a single line without a newline gets one before the defines, as a directive must
    // start on a line of its own. Otherwise "A\nB" with the defines "D" becomes "A\nD\nB".
    const std::string lines = fmt::format("{}{}\n", lineEnd == std::string::npos ? "\n" : "", defines);
    source.insert(lineEnd == std::string::npos ? source.size() : lineEnd + 1, lines);
    return source;
}

}  // namespace

std::shared_ptr<ShaderProgram> ShaderProgram::Load(std::string_view vertexName, std::string_view fragmentName,
                                                   std::string_view defines) {
    const std::string vertexPath = fmt::format("shaders/{}", vertexName);
    const std::string fragmentPath = fmt::format("shaders/{}", fragmentName);
    std::string label = fmt::format("{} + {}", vertexName, fragmentName);
    // Variants of the same two files differ only by their defines, so an error has to show them.
    if (!defines.empty()) label += fmt::format(" ({})", defines);
    return std::make_shared<ShaderProgram>(label, WithDefines(ReadAsset(vertexPath), defines),
                                           WithDefines(ReadAsset(fragmentPath), defines));
}

ShaderProgram::ShaderProgram(std::string_view label, const std::string& vertexSource,
                             const std::string& fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, label);
    GLuint fragment = 0;
    // `vertex` is a bare GL name that no object owns yet, so a fragment stage that throws would
    // leak it without this.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, label);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = ProgramName(glCreateProgram());
    glAttachShader(_program.Get(), vertex);
    glAttachShader(_program.Get(), fragment);
    glLinkProgram(_program.Get());
    // An attached shader outlives its deletion, and the driver keeps each one's compiled form for relinking: about
    // a megabyte a program that nothing needs once it is linked.
    glDetachShader(_program.Get(), vertex);
    glDetachShader(_program.Get(), fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program.Get(), GL_LINK_STATUS, &isLinked);
    // Both shaders are already deleted by now, so throwing here leaves neither behind, and the
    // link log is the program's own.
    if (!isLinked)
        throw DisplayError(fmt::format("The shader {} does not link: {}", label, InfoLog(_program.Get(), true)));
}

}  // namespace engine
