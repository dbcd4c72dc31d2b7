#include "support/engine_test.h"

#include <filesystem>

namespace test {
namespace {

/// All that the campaign tool beside this program prints for one level, with the state of every frame.
std::string Trace(const std::string& arguments, const Path& work) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "campaign";
    return CommandOutput(
        fmt::format("'{}' {} --trace --work '{}' 2>/dev/null", program.string(), arguments, work.string()));
}

TEST(RunReplayTest, TheSameSeedAndTouchesGiveTheSameStateFrameByFrame) {
    // Seeded random touches among obstacles and pads, and the autopilot's touches on the rails' physics.
    struct Case {
        const char* arguments;
        const char* shows;  ///< Something the run must have gone through.
    };
    const Case cases[] = {{"--first 16 --last 16 --steering random", R"("game_state":"InGame")"},
                          {"--first 10 --last 10", R"("on_rails":true)"}};
    for (const auto& [arguments, shows] : cases) {
        SCOPED_TRACE(arguments);
        const TemporaryFolder first;
        const TemporaryFolder second;
        const std::string once = Trace(arguments, first.path);
        EXPECT_GT(std::count(once.begin(), once.end(), '\n'), 600) << "a frame a line";
        EXPECT_NE(once.find(shows), std::string::npos);
        EXPECT_EQ(once, Trace(arguments, second.path));
    }
}

}  // namespace
}  // namespace test
