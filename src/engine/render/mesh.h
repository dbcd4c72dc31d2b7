#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  ///< (0, 0) is the bottom left of a texture.
    Color color = White;
};

/// A run of the index list drawn with one material: submesh i takes the renderer's material i.
struct Submesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
};

/// Triangles on the CPU. Front faces wind clockwise seen from outside, so cross(b - a, c - a) points out.
/// Whoever changes the lists afterwards calls `MarkChanged` so that the next draw uploads them again.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Empty means one submesh over all the indices.
    std::vector<Submesh> submeshes;
    /// A coarser shape with the same outline, drawn in this one's place where the fog hides all but the outline: at
    /// that distance the two differ by a sliver of a pixel at the edges, and the finer one's many small triangles
    /// cost a software rasteriser more than all its pixels. None where the mesh is coarse already.
    std::shared_ptr<const Mesh> farOutline;

    std::size_t SubmeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    Submesh SubmeshAt(std::size_t index) const;
    /// Of the vertices; all zero for an empty mesh.
    Bounds ComputeBounds() const;
    /// Appends a triangle wound so that it faces the way its vertex normals point. Skips one without area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Ends the current submesh at the present end of the index list and starts another.
    void EndSubmesh();
    /// Smooth normals from the triangles, shared where vertices are shared.
    void RecalculateNormals();
    void SetColor(Color color);

    void MarkChanged() { ++_version; }
    std::uint32_t Version() const { return _version; }

    /// The renderer's buffers for this mesh. A copy starts without them.
    struct GpuSlot {
        std::shared_ptr<void> buffers;
        std::uint32_t version = 0;

        GpuSlot() = default;
        GpuSlot(const GpuSlot&) {}
        GpuSlot& operator=(const GpuSlot& other) {
            if (this != &other) buffers.reset();
            return *this;
        }
    };
    mutable GpuSlot gpu;

private:
    std::uint32_t _version = 1;
};

/// Built around the origin. Counts of segments are clamped to what makes a shape.
Mesh MakeSphere(float radius = 0.5f, int segments = 32, int rings = 16);
Mesh MakeBox(Vec3 size = Vec3(1));
/// `radius` is clamped to half the smallest side; `segments` per quarter round.
Mesh MakeRoundedBox(Vec3 size = Vec3(1), float radius = 0.1f, int segments = 4);
/// Upright along y, centred on the origin.
Mesh MakeCylinder(float radius = 0.5f, float height = 1, int segments = 32);
/// Base at y = -height / 2, tip at +height / 2.
Mesh MakeCone(float radius = 0.5f, float height = 1, int segments = 32);
/// Lying in the xz plane.
Mesh MakeTorus(float radius = 0.5f, float tubeRadius = 0.15f, int segments = 32, int tubeSegments = 16);
/// In the xy plane, facing -z (towards a camera that looks along +z).
Mesh MakeQuad(Vec2 size = Vec2(1));
/// In the xz plane, facing +y, with the given number of cells along x and z.
Mesh MakePlane(Vec2 size = Vec2(10), int cellsX = 1, int cellsZ = 1);

/// `mesh` with `outline` as its `farOutline`.
Mesh WithFarOutline(Mesh mesh, Mesh outline);

struct MeshPart {
    const Mesh& mesh;
    Mat4 transform{1};
};
/// Merges parts into one mesh. With `keepSubmeshes` submesh i of the result holds submesh i of every part, so one
/// material slot stays one material; without it everything becomes one submesh.
Mesh Combine(std::span<const MeshPart> parts, bool keepSubmeshes = true);

}  // namespace engine
