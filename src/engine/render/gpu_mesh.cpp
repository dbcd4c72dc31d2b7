/*
 * Keeps a mesh's GPU copy beside the mesh itself and refreshes it when the version numbers differ.
 * Upload records the per-vertex layout and the index buffer in a vertex array; Bind then adds the
 * per-instance attributes, and DrawSubmesh draws from whatever vertex array is bound, so Bind must
 * come first.
 */
#include "engine/render/gpu_mesh.h"

#include <cstddef>

namespace engine {
namespace {

GLuint NewBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return name;
}

// GL stores the buffer bound to GL_ARRAY_BUFFER at this moment along with the pointer, so the
// vertex buffer must be bound before the call.
void VertexAttribute(GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), gl::BufferOffset(offset));
}

}  // namespace

GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    if (!mesh.gpu.buffers) mesh.gpu.buffers = std::make_shared<GpuMesh>();
    auto& uploaded = *static_cast<GpuMesh*>(mesh.gpu.buffers.get());
    if (mesh.gpu.version != mesh.Version()) {
        uploaded.Upload(mesh);
        // Recorded only after Upload returns, so an upload that throws is tried again on the next
        // call.
        mesh.gpu.version = mesh.Version();
    }
    return uploaded;
}

void GpuMesh::Upload(const Mesh& mesh) {
    if (!_vertexArray) {
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        _vertexArray = VertexArrayName(name);
        _vertices = BufferName(NewBuffer());
        _indices = BufferName(NewBuffer());
    }
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    VertexAttribute(PositionAttribute, 3, offsetof(Vertex, position));
    VertexAttribute(NormalAttribute, 3, offsetof(Vertex, normal));
    VertexAttribute(UvAttribute, 2, offsetof(Vertex, uv));
    VertexAttribute(ColorAttribute, 4, offsetof(Vertex, color));
    // The element buffer binding belongs to the vertex array, so it is made while that is bound.
    // Unbinding the vertex array afterwards keeps later index buffer bindings from changing it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    _submeshes.clear();
    for (std::size_t i = 0; i < mesh.SubmeshCount(); ++i) _submeshes.push_back(mesh.SubmeshAt(i));
    _indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    std::uint32_t next = 0;
    // Runs of (0, 6) and (6, 3) bring next to 9, which matches 9 indices. A gap, an overlap or a
    // different order sets UINT32_MAX, and the whole-mesh draw is then ruled out.
    for (const Submesh& run : _submeshes) next = run.firstIndex == next ? next + run.indexCount : UINT32_MAX;
    _coversAllIndices = next == _indexCount;
    _bounds = mesh.ComputeBounds();
    CheckGl("uploading a mesh");
}

void GpuMesh::Bind(GLuint instanceBuffer, std::size_t instanceOffset) const {
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Columns 0 to 3 are the model matrix at locations 4 to 7, and the fifth turn is the tint at
    // location 8. The pointers are set on every bind because the instance offset is part of them.
    for (GLuint column = 0; column < 5; ++column) {
        const GLuint location = column < 4 ? ModelAttribute + column : TintAttribute;
        const std::size_t offset =
            column < 4 ? offsetof(MeshInstance, model) + column * sizeof(Vec4) : offsetof(MeshInstance, tint);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              gl::BufferOffset(instanceOffset + offset));
        // Advances once per instance; with the default of 0 each vertex would read a different
        // matrix.
        glVertexAttribDivisor(location, 1);
    }
}

void GpuMesh::DrawSubmesh(std::size_t submesh, int instances) const {
    if (submesh == WholeMesh) {
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(_indexCount), GL_UNSIGNED_INT, nullptr, instances);
        return;
    }
    // An index past the last submesh, or an empty submesh, draws nothing.
    if (submesh >= _submeshes.size() || _submeshes[submesh].indexCount == 0) return;
    const Submesh run = _submeshes[submesh];
    // GL wants the start in bytes: a first index of 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                            gl::BufferOffset(static_cast<std::size_t>(run.firstIndex) * sizeof(std::uint32_t)),
                            instances);
}

}  // namespace engine
