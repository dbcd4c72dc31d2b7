#version 300 es
precision highp float;
precision highp sampler2DShadow;

in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadowPosition;

uniform sampler2D u_texture;
uniform sampler2DShadow u_shadowMap;

uniform int u_isLit;
uniform vec4 u_baseColor;
uniform vec3 u_emission;
uniform vec3 u_rimColor;
uniform float u_rim;
uniform float u_smoothness;
uniform float u_specular;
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

// Colours arrive in sRGB; light adds up in linear space.
vec3 ToLinear(vec3 c) { return pow(c, vec3(2.2)); }
vec3 ToSrgb(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }

float Visibility() {
    if (u_hasShadows == 0 || u_receivesShadows == 0) return 1.0;
    vec3 p = v_shadowPosition.xyz / v_shadowPosition.w;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    // A small disc of taps, each filtered by the hardware, for a soft edge.
    float lit = 0.0;
    const vec2 taps[8] = vec2[](vec2(-0.94, -0.40), vec2(0.95, -0.77), vec2(-0.09, -0.93), vec2(0.34, 0.29),
                                vec2(-0.92, 0.46), vec2(-0.24, 0.97), vec2(0.80, 0.55), vec2(0.05, -0.10));
    for (int i = 0; i < 8; ++i) lit += texture(u_shadowMap, vec3(p.xy + taps[i] * u_shadowTexel * 2.5, p.z));
    return lit / 8.0;
}

vec3 Hemisphere(float up) {
    return up >= 0.0 ? mix(u_ambientEquator, u_ambientSky, up) : mix(u_ambientEquator, u_ambientGround, -up);
}

void main() {
    vec4 texel = texture(u_texture, v_uv);
    vec4 surface = u_baseColor * v_color * texel;
    vec3 albedo = ToLinear(surface.rgb);
    vec3 color = albedo;
    if (u_isLit != 0) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
        vec3 toSun = -u_sunDirection;
        float shadow = mix(1.0, Visibility(), u_shadowStrength);
        // Wrapped diffuse keeps the side away from the sun from going flat.
        float diffuse = clamp((dot(n, toSun) + 0.3) / 1.3, 0.0, 1.0);
        float power = exp2(10.0 * u_smoothness + 1.0);
        vec3 halfway = normalize(toSun + toEye);
        float highlight = u_specular * pow(max(dot(n, halfway), 0.0), power) * (power + 8.0) / 25.0;
        float facing = 1.0 - max(dot(n, toEye), 0.0);
        float rim = u_rim * pow(facing, 3.0);
        // Smooth surfaces mirror the sky's light at grazing angles, which makes a ball look glossy.
        vec3 mirrored = ToLinear(Hemisphere(reflect(-toEye, n).y));
        float sheen = u_smoothness * u_smoothness * (0.04 + 0.5 * pow(facing, 4.0));
        color = albedo * (ToLinear(u_sunColor) * diffuse * shadow + ToLinear(Hemisphere(n.y)))
              + ToLinear(u_sunColor) * highlight * shadow * step(0.0, dot(n, toSun))
              + mirrored * sheen + ToLinear(u_rimColor) * rim;
    }
    color += ToLinear(u_emission);
    if (u_hasFog != 0 && u_receivesFog != 0) {
        float distance = length(v_worldPosition - u_cameraPosition);
        float fog = clamp((distance - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, ToLinear(u_fogColor), fog);
    }
    fragColor = vec4(ToSrgb(color), surface.a);
}
