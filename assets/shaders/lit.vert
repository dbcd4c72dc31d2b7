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
uniform mat4 u_shadowMatrix;
uniform vec4 u_textureTransform;
uniform float u_shadowNormalOffset;

out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadowPosition;
// The depth pass draws with this shader too, and its depths must match the lit pass's to the bit.
invariant gl_Position;

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    // The inverse's transpose turns normals, and only its direction counts: the cofactors give that without the
    // division, and the determinant's sign keeps a mirrored instance's normals facing out.
    mat3 m = mat3(a_model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    v_normal = cofactors * a_normal * sign(dot(m[0], cofactors[0]));
    // Looking the shadow up a little off the surface keeps a surface from shadowing itself.
    vec3 lifted = world.xyz + normalize(v_normal) * u_shadowNormalOffset;
    v_uv = a_uv * u_textureTransform.xy + u_textureTransform.zw;
    v_color = a_color * a_tint;
    v_shadowPosition = u_shadowMatrix * vec4(lifted, 1.0);
    gl_Position = u_viewProjection * world;
}
