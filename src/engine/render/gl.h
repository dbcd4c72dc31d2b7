#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {

/// What went wrong with the window, the GL context or a GL object. One line, fit to end the program with.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a `DisplayError` that names `what` when GL has recorded an error since the last check.
void CheckGl(std::string_view what);

/// Owns one GL name and deletes it with `Delete` while a context is current.
template <void (*Delete)(GLuint)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint name) : _name(name) {}
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Reset();
            _name = std::exchange(other._name, 0);
        }
        return *this;
    }
    ~GlName() { Reset(); }

    GLuint Get() const { return _name; }
    explicit operator bool() const { return _name != 0; }
    void Reset();

private:
    GLuint _name = 0;
};

/// False once the display that made the context is gone: deleting GL names is then a no-op.
bool HasGlContext();

template <void (*Delete)(GLuint)>
void GlName<Delete>::Reset() {
    if (_name && HasGlContext()) Delete(_name);
    _name = 0;
}

namespace gl {
inline void DeleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
inline void DeleteVertexArray(GLuint name) {
    glDeleteVertexArrays(1, &name);
}
inline void DeleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}
inline void DeleteFramebuffer(GLuint name) {
    glDeleteFramebuffers(1, &name);
}
inline void DeleteRenderbuffer(GLuint name) {
    glDeleteRenderbuffers(1, &name);
}
inline void DeleteProgram(GLuint name) {
    glDeleteProgram(name);
}
/// GL takes a place in the bound buffer, in bytes, where its signature has a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's own convention
}
}  // namespace gl

using BufferName = GlName<gl::DeleteBuffer>;
using VertexArrayName = GlName<gl::DeleteVertexArray>;
using TextureName = GlName<gl::DeleteTexture>;
using FramebufferName = GlName<gl::DeleteFramebuffer>;
using RenderbufferName = GlName<gl::DeleteRenderbuffer>;
using ProgramName = GlName<gl::DeleteProgram>;

}  // namespace engine
