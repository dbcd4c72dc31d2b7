#version 300 es
// A camera-facing square per particle: the corner comes from the quad, the rest from the instance.
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_centerAndSize;
layout(location = 2) in vec4 a_color;

uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
uniform float u_sizeScale;

out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPosition;

void main() {
    vec3 center = (u_model * vec4(a_centerAndSize.xyz, 1.0)).xyz;
    float size = a_centerAndSize.w * u_sizeScale;
    vec3 world = center + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * size;
    v_uv = a_corner + 0.5;
    v_color = a_color;
    v_worldPosition = world;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
