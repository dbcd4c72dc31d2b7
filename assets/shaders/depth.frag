#version 300 es
precision mediump float;

// The depth pass before the lit one: depth only, so that the lit shader runs once for each pixel that shows.
void main() {}
