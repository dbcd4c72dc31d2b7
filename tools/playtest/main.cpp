/*
 * Feeds standard input to the driver line by line until the game quits or the input ends; blank
 * lines get no answer.
 */
#include "playtest/driver.h"

#include "engine/core/strings.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    CLI::App parser("Plays Tallyball on a stepped clock: one command a line in, one JSON line out.");
    app::LaunchOptions options;
    app::AddLaunchOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);

    try {
        playtest::Driver driver(options);
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
            if (engine::Trim(line).empty()) continue;
            // The flush lets a program that drives this through pipes read each answer before
            // sending its next command.
            std::cout << engine::DumpJson(driver.Execute(line)) << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
