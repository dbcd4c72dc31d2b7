#version 300 es
// A surface's place and its alpha, nothing for the light: the sun's view draws its depths with it, and what lies
// wholly past the fog's end its colour.
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
layout(location = 8) in vec4 a_tint;

uniform mat4 u_viewProjection;

out float v_alpha;

void main() {
    v_alpha = a_color.a * a_tint.a;
    gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0));
}
