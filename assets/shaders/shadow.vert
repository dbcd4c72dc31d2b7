#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 a_model;

uniform mat4 u_lightViewProjection;

void main() {
    gl_Position = u_lightViewProjection * a_model * vec4(a_position, 1.0);
}
