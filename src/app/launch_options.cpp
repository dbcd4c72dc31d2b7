/*
 * Binds the shared command line options to a LaunchOptions. Plain numbers go straight into their
 * fields, while the other values pass through callbacks that convert the text first. The parser
 * keeps references to `options`, so that object must outlive the parse.
 */
#include "app/launch_options.h"

#include "engine/core/strings.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {

// "540x960" gives {540, 960}. "540" and "1x2x3" do not split into two parts and "63x960" is under
// the lower bound, so they all end in the same error.
std::pair<int, int> ParseSize(const std::string& text) {
    const auto parts = engine::Split(text, 'x');
    const auto width = parts.size() == 2 ? engine::ParseInt(parts[0]) : std::nullopt;
    const auto height = parts.size() == 2 ? engine::ParseInt(parts[1]) : std::nullopt;
    if (!width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192)
        throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT, from 64 to 8192 pixels each, such as 540x960");
    return {*width, *height};
}

std::pair<std::string, std::string> ParseRemoteValue(const std::string& text) {
    const auto equals = text.find('=');
    // The first '=' divides the text, so "a=b=c" gives the key "a" and the value "b=c". "a=" gives
    // an empty value, while "=b" is refused for want of a key.
    if (equals == std::string::npos || equals == 0)
        throw CLI::ValidationError("--remote", "expects KEY=VALUE, such as v0_player_speed=12");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
    // A bad option ends the start with one line that names it.
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    parser.add_option_function<std::string>(
        "--data-dir", [&options](const std::string& folder) { options.dataFolder = folder; },
        "The folder of the saved progress and stored settings");
    parser
        .add_option_function<std::string>(
            "--settings", [&options](const std::string& file) { options.settingsFile = file; },
            "The JSON file with the hosts, ids and secrets")
        ->check(CLI::ExistingFile);
    parser.add_option_function<std::vector<std::string>>(
        "--remote",
        [&options](const std::vector<std::string>& pairs) {
            // Appended in the order given. A repeated key stays as two entries, and nothing is
            // merged here.
            for (const auto& pair : pairs) options.remoteValues.push_back(ParseRemoteValue(pair));
        },
        "KEY=VALUE put into the remote configuration before the first scene");
    parser.add_option("--seed", options.seed, "The seed of the generator that play draws from");
    parser.add_option_function<std::string>(
        "--size", [&options](const std::string& size) { std::tie(options.width, options.height) = ParseSize(size); },
        "The window's size in pixels, such as 540x960");
    parser.add_option("--fps", options.framesPerSecond, "Frames a second")->check(CLI::Range(10, 240));
}

}  // namespace app
