#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace engine {

/// Where the shaders find each vertex attribute.
enum AttributeLocation : GLuint {
    PositionAttribute = 0,
    NormalAttribute = 1,
    UvAttribute = 2,
    ColorAttribute = 3,
    /// Four columns of the object's matrix, one per instance.
    ModelAttribute = 4,
    /// The instance's colour, which the material's colour is multiplied by.
    TintAttribute = 8,
};

/// What each drawn instance of a mesh reads.
struct MeshInstance {
    Mat4 model;
    Vec4 tint{1};
};

/// A mesh's vertex and index buffers on the GPU, made on its first draw and again after `Mesh::MarkChanged`.
class GpuMesh {
public:
    /// Uploads the mesh when it is new or changed. Valid while the mesh lives.
    static GpuMesh& Of(const Mesh& mesh);

    /// Binds the vertex array, with the instance matrices read from `instanceBuffer` at `instanceOffset` bytes.
    void Bind(GLuint instanceBuffer, std::size_t instanceOffset) const;
    /// Passed as the submesh, draws every index at once; only for meshes whose submeshes `CoverAllIndices`.
    static constexpr std::uint32_t WholeMesh = UINT32_MAX;

    void DrawSubmesh(std::size_t submesh, int instances) const;
    /// Whether the submeshes follow one another over the whole index list, so that one draw can stand for them all.
    bool CoverAllIndices() const { return _coversAllIndices; }
    const Bounds& LocalBounds() const { return _bounds; }
    std::uint32_t IndexCount(std::size_t submesh) const {
        return submesh < _submeshes.size() ? _submeshes[submesh].indexCount : 0;
    }

private:
    void Upload(const Mesh& mesh);

    VertexArrayName _vertexArray;
    BufferName _vertices;
    BufferName _indices;
    std::vector<Submesh> _submeshes;
    std::uint32_t _indexCount = 0;
    bool _coversAllIndices = false;
    Bounds _bounds;
};

}  // namespace engine
