#version 300 es
precision highp float;
precision highp sampler2DShadow;

in vec4 v_worldPosition;  // xyz the place, w the texture's u
in vec4 v_normal;         // xyz the normal, w the texture's v
in vec4 v_color;

uniform sampler2D u_texture;
uniform sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;

uniform int u_isLit;
uniform vec4 u_baseColor;
// Colours given as uniforms arrive already in linear space; the renderer converts them once a frame, not per pixel.
uniform vec3 u_emission;
uniform vec3 u_rimColor;
uniform float u_rim;
uniform float u_smoothness;
uniform float u_specularPower;
uniform float u_specularScale;
uniform int u_receivesShadows;
uniform int u_receivesFog;

uniform vec3 u_cameraPosition;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
uniform float u_shadowStrength;
uniform float u_shadowTexel;
uniform int u_hasShadows;
uniform int u_hasFog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;

out vec4 fragColor;

// Surface colours arrive in sRGB (a 2.2 power); light adds up in linear space. Fits of the two curves, within about a
// level of 255 of them, cost a few multiplies and square roots where each power costs a logarithm and an exponential.
vec3 ToLinear(vec3 c) { return c * c * (0.6513973 + c * (0.5209878 - 0.1736193 * c)); }
vec3 ToSrgb(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 root2 = sqrt(c);
    vec3 root4 = sqrt(root2);
    vec3 root8 = sqrt(root4);
    return -0.0253402 * c + 0.8612594 * root2 + 0.2221615 * root4 - 0.0581995 * root8;
}

float Visibility(vec3 position, vec3 normal) {
    if (u_hasShadows == 0 || u_receivesShadows == 0) return 1.0;
    // Looked up a little off the surface, which keeps a surface from shadowing itself. The sun's view is
    // orthographic: its positions need no division.
    vec3 p = (u_shadowMatrix * vec4(position + normal * u_shadowNormalOffset, 1.0)).xyz;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    // Four taps a texel out on a turned square, each filtered over four texels by the hardware, for a soft edge.
    float lit = 0.0;
    const vec2 taps[4] = vec2[](vec2(-0.35, -0.94), vec2(0.94, -0.35), vec2(0.35, 0.94), vec2(-0.94, 0.35));
    for (int i = 0; i < 4; ++i) lit += texture(u_shadowMap, vec3(p.xy + taps[i] * u_shadowTexel, p.z));
    return lit / 4.0;
}

vec3 Hemisphere(float up) {
    return up >= 0.0 ? mix(u_ambientEquator, u_ambientSky, up) : mix(u_ambientEquator, u_ambientGround, -up);
}

void main() {
    vec4 texel = texture(u_texture, vec2(v_worldPosition.w, v_normal.w));
    vec4 surface = u_baseColor * v_color * texel;
    vec3 albedo = ToLinear(surface.rgb);
    vec3 color = albedo;
    if (u_isLit != 0) {
        vec3 n = normalize(v_normal.xyz);
        float shadow = mix(1.0, Visibility(v_worldPosition.xyz, n), u_shadowStrength);
        if (!gl_FrontFacing) n = -n;
        vec3 toEye = normalize(u_cameraPosition - v_worldPosition.xyz);
        vec3 toSun = -u_sunDirection;
        // Wrapped diffuse keeps the side away from the sun from going flat.
        float diffuse = clamp((dot(n, toSun) + 0.3) / 1.3, 0.0, 1.0);
        vec3 halfway = normalize(toSun + toEye);
        float highlight = u_specularScale * pow(max(dot(n, halfway), 0.0), u_specularPower);
        float facing = 1.0 - max(dot(n, toEye), 0.0);
        float facing2 = facing * facing;
        float rim = u_rim * facing2 * facing;
        // Smooth surfaces mirror the sky's light at grazing angles, which makes a ball look glossy.
        vec3 mirrored = Hemisphere(reflect(-toEye, n).y);
        float sheen = u_smoothness * u_smoothness * (0.04 + 0.5 * facing2 * facing2);
        color = albedo * (u_sunColor * diffuse * shadow + Hemisphere(n.y))
              + u_sunColor * highlight * shadow * step(0.0, dot(n, toSun))
              + mirrored * sheen + u_rimColor * rim;
    }
    color += u_emission;
    if (u_hasFog != 0 && u_receivesFog != 0) {
        float distance = length(v_worldPosition.xyz - u_cameraPosition);
        float fog = clamp((distance - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, u_fogColor, fog);
    }
    fragColor = vec4(ToSrgb(color), surface.a);
}
