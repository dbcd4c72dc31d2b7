/*
 * Raises SIGTERM in the test process itself, so WatchQuitSignals has to come first: the signal's
 * default action would end the process.
 */
#include "platform/quit_signals.h"

#include "support/engine_test.h"

#include <csignal>

namespace test {
namespace {

using QuitSignalsTest = EngineTest;

TEST_F(QuitSignalsTest, TerminationIsNotedInsteadOfKillingTheProcess) {
    platform::WatchQuitSignals();
    EXPECT_FALSE(platform::IsQuitSignalled());
    std::raise(SIGTERM);
    EXPECT_TRUE(platform::IsQuitSignalled());
}

}  // namespace
}  // namespace test
