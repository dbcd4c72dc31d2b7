#version 300 es
precision highp float;

in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPosition;

uniform sampler2D u_texture;
uniform vec4 u_baseColor;
uniform vec3 u_cameraPosition;
uniform int u_hasFog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;

out vec4 fragColor;

void main() {
    vec4 color = texture(u_texture, v_uv) * u_baseColor * v_color;
    if (u_hasFog != 0) {
        float distance = length(v_worldPosition - u_cameraPosition);
        float fog = clamp((distance - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
        color.rgb = mix(color.rgb, u_fogColor, fog);
    }
    fragColor = color;
}
