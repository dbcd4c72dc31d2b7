#version 300 es
precision highp float;

in vec2 v_ndc;

uniform mat4 u_inverseViewProjection;
uniform int u_isOrthographic;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform int u_hasFog;
uniform vec3 u_fogColor;

out vec4 fragColor;

// The colours arrive in linear space.
vec3 ToSrgb(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }

void main() {
    vec4 nearPoint = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    // An orthographic view looks one way only: spread the gradient over the screen instead.
    float height = u_isOrthographic != 0 ? v_ndc.y * 0.6 : direction.y;
    // Most of the change lies in the first thirty degrees or so, where a runner's camera sees the sky.
    float up = pow(clamp(height / 0.55, 0.0, 1.0), 0.75);
    float down = pow(clamp(-height / 0.4, 0.0, 1.0), 0.6);
    vec3 color = height >= 0.0 ? mix(u_horizon, u_top, up)
                               : mix(u_horizon, u_bottom, down);
    // Distant fogged objects melt into the sky at the horizon.
    if (u_hasFog != 0) color = mix(color, u_fogColor, 1.0 - smoothstep(0.0, 0.08, abs(height)));
    fragColor = vec4(ToSrgb(color), 1.0);
}
