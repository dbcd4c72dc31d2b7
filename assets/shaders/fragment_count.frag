#version 300 es
precision mediump float;

// Adds one level of red for each fragment drawn, for counting how often each pixel is shaded.
out vec4 fragColor;

void main() { fragColor = vec4(1.0 / 255.0, 0.0, 0.0, 0.0); }
