#include "app/assembly.h"
#include "app/window_loop.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_renderer.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App parser("Tallyball: steer the numbered ball, eat the smaller ones, smash the walls.");
    app::LaunchOptions options;
    app::AddLaunchOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);
    try {
        // Opened with one sample a pixel and the edge filter, which the window leaves for samples within its first
        // frames where they fit: a display that cannot afford them never holds their buffers.
        engine::Display display(
            {.width = options.width, .height = options.height, .smoothing = engine::EdgeSmoothing::Filter});
        engine::Renderer renderer(display);
        engine::UiRenderer interfaceRenderer(renderer);
        app::Assemble(options);
        app::RunWindowLoop(display, renderer);
    } catch (const std::exception& error) {
        std::cerr << "tallyball: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
