/*
 * Checks when the remote interface opens: the level is listed and not yet handled.
 */
#include "metagame/store/remote_user_interface.h"
#include "support/engine_test.h"

namespace test {
namespace {

TEST(RemoteUserInterface, OpensOnEachListedLevelOnceByPlainTextMatch) {
    struct Case {
        std::string listed, handled;
        int level;
        bool opens;
    };
    // Entries are compared whole, so "12" does not match level 1. They are neither trimmed nor
    // read as numbers, so " 5" and "05" miss level 5.
    const std::vector<Case> cases{
        {"2,5", "", 2, true},  {"2,5", "", 5, true},     {"2,5", "2,", 2, false}, {"2,5", "2,", 5, true},
        {"2,5", "", 3, false}, {" 5", "", 5, false},     {"05", "", 5, false},    {"", "", 1, false},
        {"12", "", 1, false},  {"1,12", "12,", 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(metagame::RemoteUserInterface::ShouldOpen(c.listed, c.handled, c.level), c.opens)
            << '"' << c.listed << "\" \"" << c.handled << "\" at " << c.level;
}

}  // namespace
}  // namespace test
