#include "support/driver_test.h"

#include <algorithm>

namespace test {
namespace {

/// One session of the driver's program that may write no byte to any file: the shell sets the file size limit to
/// nothing, so every write into the data folder fails as on a full disk. The shell ignores SIGXFSZ for the program, as
/// a full disk would not send it, unless `isSignalLeftOn`: then the game itself must. Gives its answers and, apart,
/// all that it logged.
struct LimitedSession {
    std::vector<Json> answers;
    std::string log;
};

LimitedSession RunWithoutRoom(const Path& dataFolder, const std::vector<std::string>& lines, const Path& program,
                              bool isSignalLeftOn = false) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    const Path input = dataFolder.parent_path() / (dataFolder.filename().string() + ".script");
    ReplaceFile(input, script);
    const std::string output = CommandOutput(fmt::format("{}ulimit -f 0; '{}' --data-dir '{}' --seed 1 < '{}' 2>&1",
                                                         isSignalLeftOn ? "" : "trap '' XFSZ; ", program.string(),
                                                         dataFolder.string(), input.string()));
    std::filesystem::remove(input);

    LimitedSession session;
    for (const std::string_view line : engine::Split(output, '\n')) {
        if (line.starts_with("{\"")) {
            session.answers.push_back(ParseJson(line));
            EXPECT_TRUE(session.answers.back()["ok"].get<bool>()) << line;
        } else {
            session.log += std::string(line) + "\n";
        }
    }
    EXPECT_EQ(session.answers.size(), lines.size()) << session.log;
    return session;
}

class FullDiskTest : public DriverTest {};

TEST_F(FullDiskTest, AFolderThatTakesNoByteKeepsTheOldFilesAndTheGamePlaysOn) {
    RunSession(folder.path, {std::string(ToFirstTouch), "quit"});
    std::vector<std::pair<Path, std::string>> before;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (entry.is_regular_file()) before.emplace_back(entry.path(), ReadFile(entry.path()).value_or(""));
    ASSERT_TRUE(std::ranges::any_of(before, [&](const auto& file) { return file.first == RecordFile(); }));

    const LimitedSession session =
        RunWithoutRoom(folder.path, {std::string(ToFirstTouch), "auto on", "step 5400", "state", "quit"}, Program());
    ASSERT_EQ(session.answers.size(), 5u);
    const Json& state = session.answers[3];
    EXPECT_GE(state["level"].get<int>(), 2) << DumpJson(state);
    EXPECT_EQ(state["errors"], 0) << session.log;
    EXPECT_NE(session.log.find("Progress not saved"), std::string::npos) << session.log;

    for (const auto& [path, content] : before) EXPECT_EQ(ReadFile(path), content) << path;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(FullDiskTest, AFileSizeLimitFailsTheWritesAsAFullDiskDoesAndLeavesNoDraft) {
    const LimitedSession session = RunWithoutRoom(
        folder.path, {std::string(ToFirstTouch), "auto on", "step 600", "state", "quit"}, Program(), true);
    ASSERT_EQ(session.answers.size(), 5u) << "the limit ended the game";
    EXPECT_EQ(session.answers[3]["errors"], 0) << session.log;
    EXPECT_NE(session.log.find("File too large"), std::string::npos) << session.log;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace test
