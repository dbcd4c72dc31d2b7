#include "engine/render/gpu_buffer.h"

#include <algorithm>

namespace engine {
namespace {

/// Bytes that a new buffer starts with.
constexpr std::size_t FirstCapacity = 4096;

}  // namespace

GpuBuffer::GpuBuffer(GLenum target) : _target(target) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    _name = BufferName(name);
}

std::size_t GpuBuffer::Append(const void* data, std::size_t bytes) {
    Bind();
    if (_used + bytes > _capacity) {
        // Fresh storage: the draws already issued keep reading the old.
        _capacity = std::max({bytes, _capacity * 2, FirstCapacity});
        glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
        _used = 0;
    }
    const std::size_t offset = _used;
    if (bytes > 0) glBufferSubData(_target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    _used += bytes;
    return offset;
}

}  // namespace engine
