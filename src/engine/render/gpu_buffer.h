#pragma once

#include "engine/render/gl.h"

#include <span>

namespace engine {

/// A GL buffer that is refilled as it is drawn from: vertices, indices or instances that change every frame.
class GpuBuffer {
public:
    explicit GpuBuffer(GLenum target = GL_ARRAY_BUFFER);

    /// Adds bytes after what this frame already wrote and gives their offset. The buffer grows as needed.
    std::size_t Append(const void* data, std::size_t bytes);
    template <class T>
    std::size_t Append(std::span<const T> items) {
        return Append(items.data(), items.size_bytes());
    }
    /// Starts writing from the beginning again; what was drawn before has been handed to GL.
    void Restart() { _used = 0; }
    /// Restarts and writes these alone, at offset 0.
    template <class T>
    void Replace(std::span<const T> items) {
        Restart();
        Append(items);
    }

    void Bind() const { glBindBuffer(_target, _name.Get()); }
    GLuint Name() const { return _name.Get(); }

private:
    GLenum _target;
    BufferName _name;
    std::size_t _capacity = 0;
    std::size_t _used = 0;
};

}  // namespace engine
