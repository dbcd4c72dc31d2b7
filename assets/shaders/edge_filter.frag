#version 300 es
precision highp float;

// Smooths the edges of a frame drawn with one sample a pixel. A pixel on an edge finds which way the edge runs, walks
// along it to both ends, and takes its colour from a point moved across the edge by how far it lies from the nearer
// end, as the edge's coverage of it would have given with more samples. Flat areas come through untouched.

in vec2 v_uv;

uniform sampler2D u_frame;
uniform vec2 u_texel;  // One pixel, in texture coordinates.

out vec4 fragColor;

// Below this contrast, or this share of the brightest neighbour's luma, a pixel is no edge.
const float LeastContrast = 0.0312;
const float RelativeContrast = 0.125;
// How much of a lone bright or dark pixel is blended away: less keeps fine patterns crisp.
const float SubpixelBlend = 0.5;
const int Steps = 10;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float LumaAt(vec2 uv) { return Luma(textureLod(u_frame, uv, 0.0).rgb); }
float LumaAt(float x, float y) { return LumaAt(v_uv + vec2(x, y) * u_texel); }

void main() {
    vec4 centre = textureLod(u_frame, v_uv, 0.0);
    float m = Luma(centre.rgb);
    float n = LumaAt(0.0, 1.0);
    float s = LumaAt(0.0, -1.0);
    float e = LumaAt(1.0, 0.0);
    float w = LumaAt(-1.0, 0.0);
    float lowest = min(m, min(min(n, s), min(e, w)));
    float highest = max(m, max(max(n, s), max(e, w)));
    float contrast = highest - lowest;
    if (contrast < max(LeastContrast, highest * RelativeContrast)) {
        fragColor = centre;
        return;
    }
    float ne = LumaAt(1.0, 1.0);
    float nw = LumaAt(-1.0, 1.0);
    float se = LumaAt(1.0, -1.0);
    float sw = LumaAt(-1.0, -1.0);

    // A horizontal edge changes most from south to north.
    float acrossRows = abs(nw + sw - 2.0 * w) + 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e);
    float acrossColumns = abs(nw + ne - 2.0 * n) + 2.0 * abs(w + e - 2.0 * m) + abs(sw + se - 2.0 * s);
    bool isHorizontal = acrossRows >= acrossColumns;

    float before = isHorizontal ? s : w;
    float after = isHorizontal ? n : e;
    float gradientBefore = abs(before - m);
    float gradientAfter = abs(after - m);
    float step = isHorizontal ? u_texel.y : u_texel.x;
    float sideLuma = after;
    if (gradientBefore >= gradientAfter) {
        step = -step;
        sideLuma = before;
    }
    float edgeLuma = 0.5 * (sideLuma + m);
    float threshold = 0.25 * max(gradientBefore, gradientAfter);

    // Walk along the edge's middle, between this pixel and its neighbour across it, until the luma leaves the edge's.
    vec2 along = isHorizontal ? vec2(u_texel.x, 0.0) : vec2(0.0, u_texel.y);
    vec2 onEdge = v_uv + (isHorizontal ? vec2(0.0, 0.5 * step) : vec2(0.5 * step, 0.0));
    vec2 back = onEdge - along;
    vec2 ahead = onEdge + along;
    float endBack = LumaAt(back) - edgeLuma;
    float endAhead = LumaAt(ahead) - edgeLuma;
    bool isBackDone = abs(endBack) >= threshold;
    bool isAheadDone = abs(endAhead) >= threshold;
    for (int i = 1; i < Steps && !(isBackDone && isAheadDone); ++i) {
        // Longer strides further out: a long, shallow edge still finds its ends.
        float stride = i < 4 ? 1.0 : (i < 7 ? 2.0 : 4.0);
        if (!isBackDone) {
            back -= along * stride;
            endBack = LumaAt(back) - edgeLuma;
            isBackDone = abs(endBack) >= threshold;
        }
        if (!isAheadDone) {
            ahead += along * stride;
            endAhead = LumaAt(ahead) - edgeLuma;
            isAheadDone = abs(endAhead) >= threshold;
        }
    }
    float toBack = isHorizontal ? v_uv.x - back.x : v_uv.y - back.y;
    float toAhead = isHorizontal ? ahead.x - v_uv.x : ahead.y - v_uv.y;
    bool isBackNearer = toBack < toAhead;
    float offset = 0.5 - min(toBack, toAhead) / (toBack + toAhead);
    // Only the end where the edge turns away from this pixel's side is where its coverage runs out.
    bool isCentreDarker = m < edgeLuma;
    if (((isBackNearer ? endBack : endAhead) < 0.0) == isCentreDarker) offset = 0.0;

    // A pixel unlike all its neighbours (a thin line, a lone spot) blends by how much it stands out.
    float neighbourhood = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float standsOut = clamp(abs(neighbourhood - m) / contrast, 0.0, 1.0);
    float smoothed = (-2.0 * standsOut + 3.0) * standsOut * standsOut;
    offset = max(offset, smoothed * smoothed * SubpixelBlend);

    vec2 uv = v_uv + (isHorizontal ? vec2(0.0, offset * step) : vec2(offset * step, 0.0));
    fragColor = vec4(textureLod(u_frame, uv, 0.0).rgb, centre.a);
}
