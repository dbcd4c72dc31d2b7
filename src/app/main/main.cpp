#include "app/assembly.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App parser("Tallyball: steer the numbered ball, eat the smaller ones, smash the walls.");
    app::LaunchOptions options;
    app::AddLaunchOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);
    try {
        app::Assemble(options);
    } catch (const std::exception& error) {
        std::cerr << "tallyball: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
