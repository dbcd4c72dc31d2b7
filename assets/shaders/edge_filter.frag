#version 300 es
precision highp float;

// Smooths the edges of a frame drawn with one sample a pixel. A pixel on an edge finds which way the edge runs, walks
// along it to both ends, and takes its colour from a point moved across the edge by how far it lies from the nearer
// end, as the edge's coverage of it would have given with more samples. Flat areas come through untouched.

uniform sampler2D u_frame;

out vec4 fragColor;

// Below this contrast, or this share of the brightest neighbour's luma, a pixel is no edge.
const float LeastContrast = 0.0312;
const float RelativeContrast = 0.125;
// How much of a lone bright or dark pixel is blended away: less keeps fine patterns crisp.
const float SubpixelBlend = 0.5;
const int Steps = 10;

// Every read is of whole pixels, clamped to the frame's edge as a sampler would. A software rasteriser filters a read
// at several times the cost of a plain fetch, and a point midway between two pixels is their mean, which two fetches
// give as well.
ivec2 lastPixel;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec4 ColorAt(ivec2 pixel) { return texelFetch(u_frame, clamp(pixel, ivec2(0), lastPixel), 0); }
float LumaAt(ivec2 pixel) { return Luma(ColorAt(pixel).rgb); }
// The luma midway between a pixel and its neighbour across the edge.
float LumaBetween(ivec2 pixel, ivec2 across) { return 0.5 * (LumaAt(pixel) + LumaAt(pixel + across)); }

void main() {
    lastPixel = textureSize(u_frame, 0) - 1;
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 centre = ColorAt(here);
    float m = Luma(centre.rgb);
    float n = LumaAt(here + ivec2(0, 1));
    float s = LumaAt(here + ivec2(0, -1));
    float e = LumaAt(here + ivec2(1, 0));
    float w = LumaAt(here + ivec2(-1, 0));
    float lowest = min(m, min(min(n, s), min(e, w)));
    float highest = max(m, max(max(n, s), max(e, w)));
    float contrast = highest - lowest;
    bool isEdge = contrast >= max(LeastContrast, highest * RelativeContrast);
#ifdef MARK
    // The first pass: every pixel as it is, the edges nearer than the filter's pass, which then shades them alone.
    fragColor = centre;
    gl_FragDepth = isEdge ? 0.0 : 1.0;
    return;
#endif
    if (!isEdge) {
        fragColor = centre;
        return;
    }
    float ne = LumaAt(here + ivec2(1, 1));
    float nw = LumaAt(here + ivec2(-1, 1));
    float se = LumaAt(here + ivec2(1, -1));
    float sw = LumaAt(here + ivec2(-1, -1));

    // A horizontal edge changes most from south to north.
    float acrossRows = abs(nw + sw - 2.0 * w) + 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e);
    float acrossColumns = abs(nw + ne - 2.0 * n) + 2.0 * abs(w + e - 2.0 * m) + abs(sw + se - 2.0 * s);
    bool isHorizontal = acrossRows >= acrossColumns;

    float before = isHorizontal ? s : w;
    float after = isHorizontal ? n : e;
    float gradientBefore = abs(before - m);
    float gradientAfter = abs(after - m);
    ivec2 across = isHorizontal ? ivec2(0, 1) : ivec2(1, 0);
    float sideLuma = after;
    if (gradientBefore >= gradientAfter) {
        across = -across;
        sideLuma = before;
    }
    float edgeLuma = 0.5 * (sideLuma + m);
    float threshold = 0.25 * max(gradientBefore, gradientAfter);

    // Walk along the edge's middle, between this pixel and its neighbour across it, until the luma leaves the edge's.
    ivec2 along = isHorizontal ? ivec2(1, 0) : ivec2(0, 1);
    int toBack = 1;
    int toAhead = 1;
    float endBack = LumaBetween(here - along, across) - edgeLuma;
    float endAhead = LumaBetween(here + along, across) - edgeLuma;
    bool isBackDone = abs(endBack) >= threshold;
    bool isAheadDone = abs(endAhead) >= threshold;
    for (int i = 1; i < Steps && !(isBackDone && isAheadDone); ++i) {
        // Longer strides further out: a long, shallow edge still finds its ends.
        int stride = i < 4 ? 1 : (i < 7 ? 2 : 4);
        if (!isBackDone) {
            toBack += stride;
            endBack = LumaBetween(here - along * toBack, across) - edgeLuma;
            isBackDone = abs(endBack) >= threshold;
        }
        if (!isAheadDone) {
            toAhead += stride;
            endAhead = LumaBetween(here + along * toAhead, across) - edgeLuma;
            isAheadDone = abs(endAhead) >= threshold;
        }
    }
    bool isBackNearer = toBack < toAhead;
    float offset = 0.5 - float(min(toBack, toAhead)) / float(toBack + toAhead);
    // Only the end where the edge turns away from this pixel's side is where its coverage runs out.
    bool isCentreDarker = m < edgeLuma;
    if (((isBackNearer ? endBack : endAhead) < 0.0) == isCentreDarker) offset = 0.0;

    // A pixel unlike all its neighbours (a thin line, a lone spot) blends by how much it stands out.
    float neighbourhood = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float standsOut = clamp(abs(neighbourhood - m) / contrast, 0.0, 1.0);
    float smoothed = (-2.0 * standsOut + 3.0) * standsOut * standsOut;
    offset = max(offset, smoothed * smoothed * SubpixelBlend);

    // A point this far across the edge is the two pixels' mix.
    fragColor = vec4(mix(centre.rgb, ColorAt(here + across).rgb, offset), centre.a);
}
