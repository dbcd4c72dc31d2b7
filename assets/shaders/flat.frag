#version 300 es
precision highp float;

in float v_alpha;

// In linear space, as the surface shader takes it.
uniform vec3 u_fogColor;

out vec4 fragColor;

// The surface shader's fit, so that the colour comes out as it would there to the level.
vec3 ToSrgb(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 root2 = sqrt(c);
    vec3 root4 = sqrt(root2);
    vec3 root8 = sqrt(root4);
    return -0.0253402 * c + 0.8612594 * root2 + 0.2221615 * root4 - 0.0581995 * root8;
}

// Past the fog's end the surface shader mixes wholly to the fog's colour, whatever the light gave.
void main() { fragColor = vec4(ToSrgb(u_fogColor), v_alpha); }
