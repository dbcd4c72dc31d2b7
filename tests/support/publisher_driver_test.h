#pragma once

#include "support/driver_test.h"
#include "support/publisher_backend.h"

#include <string>
#include <utility>
#include <vector>

namespace test {

/// An event that reached the publisher's backend: its name and its parameters by name.
using ReportedEvent = std::pair<std::string, Json>;

/// The whole game through its test driver against the publisher's backend on loopback, which a settings file of the
/// test's own names.
class PublisherDriverTest : public DriverTest {
protected:
    static constexpr const char* GameId = "e2e-reports";
    static constexpr const char* GameSecret = "5c4b3a2918f7e6d5c4b3a2918f7e6d5c4b3a2918f7e6d5c4b3a2918f7e6d5c4";

    PublisherDriverTest() {
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        ReplaceFile(
            settingsFile,
            DumpJson(Json{{"game_id", GameId}, {"game_secret", GameSecret}, {"hosts", {{"api", backend.Url()}}}}));
    }
    ~PublisherDriverTest() override { std::filesystem::remove(settingsFile); }

    /// The events whose name `keeps` accepts, in order of arrival.
    template <class Predicate>
    std::vector<ReportedEvent> Events(Predicate keeps) const {
        std::vector<ReportedEvent> events;
        for (const SignedRequest& request : backend.Signed()) {
            const Json& body = request.body;
            // A const look-up of a missing member is undefined, so each member is asked for before it is read.
            if (!body.is_object() || !body.contains("type") || !body["type"].is_string() ||
                !keeps(body["type"].get<std::string>()))
                continue;
            Json parameters = Json::object();
            for (const std::string_view kind : {"string", "int", "double"})
                for (int slot = 1; slot <= 8; ++slot)
                    if (const std::string key = fmt::format("key_{}{}", kind, slot);
                        body.contains(key) && body[key].is_string())
                        parameters[body[key].get<std::string>()] =
                            body.value(fmt::format("value_{}{}", kind, slot), Json());
            events.emplace_back(body["type"], parameters);
        }
        return events;
    }

    PublisherBackend backend{GameId, GameSecret};
};

}  // namespace test
