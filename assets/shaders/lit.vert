#version 300 es
// Every mesh: one instance per object, its matrix in four attribute columns.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
// The instance's colour, times the material's.
layout(location = 8) in vec4 a_tint;

uniform mat4 u_viewProjection;
uniform vec4 u_textureTransform;

// The texture's place rides in the two spare fourth components, and the fragments work out where they lie in the
// sun's view from their place: a software rasteriser holds four numbers of each varying for every triangle of the
// frame, so each varying fewer is memory and setup work saved.
out vec4 v_worldPosition;  // xyz the place, w the texture's u
out vec4 v_normal;         // xyz the normal, w the texture's v
out vec4 v_color;
// The depth pass draws with this shader too, and its depths must match the lit pass's to the bit.
invariant gl_Position;

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    vec2 uv = a_uv * u_textureTransform.xy + u_textureTransform.zw;
    v_worldPosition = vec4(world.xyz, uv.x);
    // The inverse's transpose turns normals, and only its direction counts: the cofactors give that without the
    // division, and the determinant's sign keeps a mirrored instance's normals facing out.
    mat3 m = mat3(a_model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    v_normal = vec4(cofactors * a_normal * sign(dot(m[0], cofactors[0])), uv.y);
    v_color = a_color * a_tint;
    gl_Position = u_viewProjection * world;
}
