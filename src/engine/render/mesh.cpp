/*
 * Builds triangle meshes for basic shapes, and measures, edits and merges meshes. Each shape
 * starts from a grid helper that samples a surface function into vertices and hands its quads to
 * `AddTriangle`, which drops triangles without area and turns the others to match their vertex
 * normals. A surface function therefore has to give outward normals but need not care about
 * winding, and vertices must be in the list before a triangle names them. Merging copies index
 * runs directly instead, so it relies on the winding the parts already have.
 */
#include "engine/render/mesh.h"

#include <array>
#include <functional>

namespace engine {
namespace {

/// Squared length of a cross product below which a triangle counts as a point or a line.
constexpr float DegenerateArea = 1e-14f;

using Surface = std::function<Vertex(float u, float v)>;

/// A grid of `columns` by `rows` quads over a surface that `at` maps from [0, 1]².
void AddGrid(Mesh& mesh, int columns, int rows, const Surface& at) {
    // Indices count from the vertices already present, so several grids and discs can go into one
    // mesh, as the six faces of a box do.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // There is one more vertex than quads each way: 32 by 16 quads take 33 * 17 = 561 vertices. On
    // a closed surface the last column lies on the first but has u = 1 instead of 0, so the
    // texture does not run backwards across the seam. Both counts must be at least 1, or the
    // division is 0 / 0.
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            mesh.vertices.push_back(at(static_cast<float>(column) / static_cast<float>(columns),
                                       static_cast<float>(row) / static_cast<float>(rows)));
    const auto index = [&](int column, int row) {
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Where a whole row falls on one point, as at a sphere's pole or a cone's tip, one of
            // these two triangles has no area and is left out.
            mesh.AddTriangle(index(column, row), index(column, row + 1), index(column + 1, row + 1));
            mesh.AddTriangle(index(column, row), index(column + 1, row + 1), index(column + 1, row));
        }
}

/// A flat disc at height `y` facing `normalY` (+1 or -1).
void AddDisc(Mesh& mesh, float radius, float y, float normalY, int segments) {
    const auto center = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f}, White});
    // The rim's first point is repeated at the end, so the triangle loop can use i + 1 without
    // wrapping round.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 direction{std::sin(angle), -std::cos(angle)};
        mesh.vertices.push_back(
            {{radius * direction.x, y, radius * direction.y}, {0, normalY, 0}, Vec2(0.5f) + direction * 0.5f, White});
    }
    // The order is the same for a disc facing up or down; `AddTriangle` swaps it to suit
    // `normalY`.
    for (int i = 0; i < segments; ++i)
        mesh.AddTriangle(center, center + 1 + static_cast<std::uint32_t>(i),
                         center + 2 + static_cast<std::uint32_t>(i));
}

/// A side between two radii, closed by discs where a radius is not zero.
Mesh MakeFrustum(float bottomRadius, float topRadius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh mesh;
    const float half = height / 2;
    AddGrid(mesh, segments, 1, [&](float u, float v) {
        const float angle = 2 * Pi * u;
        const Vec3 radial{std::sin(angle), 0, -std::cos(angle)};
        const float radius = Lerp(bottomRadius, topRadius, v);
        // Perpendicular to the sloping side. A cone of radius 0.5 and height 1 gives 1 outwards
        // and 0.5 up before normalizing; its side runs 0.5 inwards over 1 up, and -0.5 * 1 + 1 *
        // 0.5 = 0.
        const Vec3 normal = Normalized(radial * height + AxisY * (bottomRadius - topRadius));
        return Vertex{radial * radius + AxisY * Lerp(-half, half, v), normal, {u, v}, White};
    });
    // The discs bring their own vertices with straight up or down normals, which keeps the rim a
    // hard edge in the shading.
    if (bottomRadius > 0) AddDisc(mesh, bottomRadius, -half, -1, segments);
    if (topRadius > 0) AddDisc(mesh, topRadius, half, 1, segments);
    return mesh;
}

/// Where the vertices of one axis of a box face sit: the flat middle, then `segments` steps round each edge, spaced
/// so that the pushed-out vertices are evenly spaced in angle.
std::vector<float> BoxFaceCoordinates(float half, float radius, int segments) {
    // Returning here also keeps `segments`, which is 0 for a plain box, out of the division below.
    if (radius <= 0) return {-half, half};
    const float inner = half - radius;
    std::vector<float> coordinates;
    // Each face carries the rounding through 45 degrees, where the neighbouring face meets it.
    // With half 0.5, radius 0.1 and one segment the result is -0.5, -0.4, 0.4, 0.5, since tan(45°)
    // = 1 puts the outermost step at the full half size.
    for (int k = segments; k >= -segments; --k) {
        const float angle = Pi / 4 * static_cast<float>(std::abs(k)) / static_cast<float>(segments);
        const float distance = inner + radius * std::tan(angle);
        coordinates.push_back(k > 0 ? -distance : k < 0 ? distance : -inner);
        // When the radius takes up the whole half side, the flat middle shrinks to a single
        // coordinate; adding it twice would make a column without width.
        if (k == 0 && inner > 0) coordinates.push_back(inner);
    }
    return coordinates;
}

/// A box whose edges and corners are rounds of `radius` about an inner box; plain faces when it is zero.
Mesh MakeBoxFaces(Vec3 size, float radius, int segments) {
    struct Face {
        Vec3 normal, right, up;
    };
    // Right and up as seen from outside each face.
    static constexpr std::array<Face, 6> Faces{{
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    }};
    const Vec3 half = glm::abs(size) / 2.0f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - radius;
    Mesh mesh;
    for (const Face& face : Faces) {
        // The axes are unit vectors along x, y or z, so the dot product with their absolute value
        // picks out that one component of `half`.
        const float halfRight = glm::dot(half, glm::abs(face.right));
        const float halfUp = glm::dot(half, glm::abs(face.up));
        const Vec3 onFace = face.normal * glm::dot(half, glm::abs(face.normal));
        const std::vector<float> across = BoxFaceCoordinates(halfRight, radius, segments);
        const std::vector<float> along = BoxFaceCoordinates(halfUp, radius, segments);
        const auto columns = static_cast<int>(across.size()) - 1;
        const auto rows = static_cast<int>(along.size()) - 1;
        AddGrid(mesh, columns, rows, [&](float u, float v) {
            // Turns u back into the column number it was made from. Rounding matters: u * columns
            // can land just below a whole number, and truncating would pick the previous column.
            const float x = across[static_cast<std::size_t>(RoundToInt(u * static_cast<float>(columns)))];
            const float y = along[static_cast<std::size_t>(RoundToInt(v * static_cast<float>(rows)))];
            const Vec3 flat = onFace + face.right * x + face.up * y;
            const Vec2 uv{x / (2 * halfRight) + 0.5f, y / (2 * halfUp) + 0.5f};
            if (radius <= 0) return Vertex{flat, face.normal, uv, White};
            // The nearest point of the inner box is the centre of the rounding. Over the flat
            // middle it lies straight beneath, so the vertex stays on the face with the face's
            // normal; near edges and corners the vertex is pulled in to exactly `radius` from it.
            const Vec3 core = glm::clamp(flat, -inner, inner);
            const Vec3 normal = Normalized(flat - core);
            return Vertex{core + normal * radius, normal, uv, White};
        });
    }
    return mesh;
}

}  // namespace

Submesh Mesh::SubmeshAt(std::size_t index) const {
    // Without a submesh list every index gives the full run; with one, an index past its end
    // throws.
    if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    return submeshes.at(index);
}

Bounds Mesh::ComputeBounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The checked lookups throw on a bad index before anything is appended.
    const Vertex& va = vertices.at(a);
    const Vertex& vb = vertices.at(b);
    const Vertex& vc = vertices.at(c);
    const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, face) <= DegenerateArea) return;
    // The cross product must point out of the front face. If it opposes the summed normals,
    // swapping two corners reverses it.
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::EndSubmesh() {
    // A submesh begins where the last one ended: after 36 indices the first is {0, 36}, and 24
    // more make the next {36, 24}. Ending one with nothing added records an empty run, which still
    // takes up a material slot.
    const std::uint32_t start = submeshes.empty() ? 0 : submeshes.back().firstIndex + submeshes.back().indexCount;
    submeshes.push_back({start, static_cast<std::uint32_t>(indices.size()) - start});
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices.at(indices[i]);
        Vertex& b = vertices.at(indices[i + 1]);
        Vertex& c = vertices.at(indices[i + 2]);
        // Left unnormalized on purpose of weighting: its length is twice the triangle's area, so
        // large triangles count for more in the sum. Its direction follows the winding alone, not
        // the old normals.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
    MarkChanged();
}

void Mesh::SetColor(Color color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    MarkChanged();
}

Mesh MakeSphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Mesh mesh;
    AddGrid(mesh, segments, rings, [&](float u, float v) {
        const float longitude = 2 * Pi * u;
        // The poles are set exactly, because the cosine of a rounded Pi / 2 is not quite zero.
        // With a ring of 0 all pole vertices coincide and the empty triangles there can be
        // dropped.
        const bool isPole = v == 0 || v == 1;
        const float latitude = Pi * (v - 0.5f);
        const float ring = isPole ? 0 : std::cos(latitude);
        const Vec3 normal{ring * std::sin(longitude), isPole ? 2 * v - 1 : std::sin(latitude),
                          -ring * std::cos(longitude)};
        return Vertex{normal * radius, normal, {u, v}, White};
    });
    return mesh;
}

Mesh MakeBox(Vec3 size) {
    return MakeBoxFaces(size, 0, 0);
}

Mesh MakeRoundedBox(Vec3 size, float radius, int segments) {
    // At least one step is needed, as the rounding angle is divided by this count.
    return MakeBoxFaces(size, radius, std::max(segments, 1));
}

Mesh MakeCylinder(float radius, float height, int segments) {
    return MakeFrustum(radius, radius, height, segments);
}

Mesh MakeCone(float radius, float height, int segments) {
    return MakeFrustum(radius, 0, height, segments);
}

Mesh MakeTorus(float radius, float tubeRadius, int segments, int tubeSegments) {
    segments = std::max(segments, 3);
    tubeSegments = std::max(tubeSegments, 3);
    Mesh mesh;
    AddGrid(mesh, segments, tubeSegments, [&](float u, float v) {
        const float around = 2 * Pi * u;
        const float tube = 2 * Pi * v;
        const Vec3 radial{std::sin(around), 0, -std::cos(around)};
        // The normal turns from outwards (v = 0) to up (v = 0.25), inwards and down, and also
        // serves as the offset from the tube's centre line.
        const Vec3 normal = radial * std::cos(tube) + AxisY * std::sin(tube);
        return Vertex{radial * radius + normal * tubeRadius, normal, {u, v}, White};
    });
    return mesh;
}

Mesh MakeQuad(Vec2 size) {
    Mesh mesh;
    AddGrid(mesh, 1, 1, [&](float u, float v) {
        return Vertex{{(u - 0.5f) * size.x, (v - 0.5f) * size.y, 0}, -AxisZ, {u, v}, White};
    });
    return mesh;
}

Mesh MakePlane(Vec2 size, int cellsX, int cellsZ) {
    Mesh mesh;
    // `size.y` is the depth along z here.
    AddGrid(mesh, std::max(cellsX, 1), std::max(cellsZ, 1), [&](float u, float v) {
        return Vertex{{(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, AxisY, {u, v}, White};
    });
    return mesh;
}

Mesh WithFarOutline(Mesh mesh, Mesh outline) {
    mesh.farOutline = std::make_shared<const Mesh>(std::move(outline));
    return mesh;
}

Mesh Combine(std::span<const MeshPart> parts, bool keepSubmeshes) {
    Mesh combined;
    std::vector<std::uint32_t> firstVertex;
    for (const MeshPart& part : parts) {
        firstVertex.push_back(static_cast<std::uint32_t>(combined.vertices.size()));
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
        // where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (Vertex vertex : part.mesh.vertices) {
            vertex.position = part.transform * Vec4(vertex.position, 1);
            vertex.normal = Normalized(normalMatrix * vertex.normal);
            combined.vertices.push_back(vertex);
        }
    }
    // The part with the most submeshes sets the count. Parts with 1 and 3 give 3 slots, and the
    // first part adds nothing to slots 1 and 2.
    std::size_t slots = 1;
    if (keepSubmeshes)
        for (const MeshPart& part : parts) slots = std::max(slots, part.mesh.SubmeshCount());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const Mesh& mesh = parts[p].mesh;
            // A mirroring transform turns the winding inside out.
            const bool isMirrored = glm::determinant(glm::mat3(parts[p].transform)) < 0;
            // When submeshes are kept, this runs at most once, for the matching slot; otherwise it
            // walks through all of the part's submeshes.
            for (std::size_t s = keepSubmeshes ? slot : 0; s < mesh.SubmeshCount(); ++s) {
                const Submesh run = mesh.SubmeshAt(s);
                for (std::uint32_t i = run.firstIndex; i + 2 < run.firstIndex + run.indexCount; i += 3) {
                    const std::uint32_t a = mesh.indices.at(i) + firstVertex[p];
                    const std::uint32_t b = mesh.indices.at(i + 1) + firstVertex[p];
                    const std::uint32_t c = mesh.indices.at(i + 2) + firstVertex[p];
                    combined.indices.insert(combined.indices.end(), {a, isMirrored ? c : b, isMirrored ? b : c});
                }
                if (keepSubmeshes) break;
            }
        }
        if (keepSubmeshes) combined.EndSubmesh();
    }
    return combined;
}

}  // namespace engine
