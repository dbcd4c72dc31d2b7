#pragma once

#include "support/engine_test.h"
#include "support/publisher_backend.h"

#include <memory>

namespace publisher {
class TundrelCore;
}
namespace platform {
class LocalNativeController;
}

namespace test {

/// The SDK against a loopback backend: settings that point at it, the local native controller and a core in the first
/// scene. `Start` runs the start-up until the SDK is ready.
class PublisherTest : public EngineTest {
protected:
    static constexpr const char* GameId = "test-game";
    static constexpr const char* GameSecret = "5e1f0c5b2a9d4e7f8c3b6a1d0e9f8c7b6a5d4e3f2a1b0c9d8e7f6a5b4c3d2e1f";

    PublisherTest();
    ~PublisherTest() override;

    /// Places a core and starts it. False when it did not become ready in time.
    [[nodiscard]] bool Start();
    publisher::TundrelCore& Core() const;
    platform::LocalNativeController& Native() const;
    /// A real press and release on the named button, as a finger would; false when no such button can be pressed.
    bool TapButton(std::string_view name);
    /// Ends the program as closing the window would, and starts it again on the same data folder.
    [[nodiscard]] bool Restart();

    PublisherBackend backend{GameId, GameSecret};
};

}  // namespace test
