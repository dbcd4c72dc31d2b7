#pragma once

#include "support/engine_test.h"
#include "support/social_server.h"

#include "engine/core/json.h"
#include "engine/net/http.h"

#include <memory>
#include <string>

namespace test {

/// The social client against loopback backends that check every signature: `server` is production and
/// `devServer` development.
class SocialTest : public EngineTest {
protected:
    static constexpr std::string_view GameId = "game-7";
    static constexpr std::string_view GameSecret = "5f0c8a3e9b7d41c2a6e8f0b3d5c7a9e1f2b4d6c8e0a2c4e6f8a0b2c4d6e8f0a2";

    static constexpr std::string_view UserId = "user-3";

    /// With the SDK's core in place, not started.
    SocialTest();
    ~SocialTest() override;
    void TearDown() override;

    /// Steps until every transfer has ended and been handed on.
    void SettleTransfers();
    /// True when some line logged so far contains the text.
    bool HasLogged(std::string_view text) const;
    /// The body of a request as JSON.
    static engine::Json BodyOf(const Received& request);

    SocialServer server{std::string(GameId), std::string(GameSecret)};
    SocialServer devServer{std::string(GameId), std::string(GameSecret)};
};

/// Records which callback of an operation ran, and with what.
struct Outcome {
    int successes = 0;
    int errors = 0;
    std::string error;

    bool IsDone() const { return successes + errors > 0; }
    auto Success() {
        return [this](auto&&...) { ++successes; };
    }
    auto Error() {
        return [this](const std::string& text) {
            ++errors;
            error = text;
        };
    }
};

}  // namespace test
