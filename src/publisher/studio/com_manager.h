#pragma once

#include "engine/core/json.h"
#include "engine/engine.h"

#include <functional>
#include <optional>
#include <string>

namespace publisher {

using namespace engine;

/// The play-time report's body.
struct SendData {
    std::string app_id;
    std::string player_id;
    std::string milli_seconds;
    std::string os_type;
    std::string version;

    void Fields(JsonFields& field);
};

/// Gives the installation a player id and reports, at every loss of focus, how long the game had it.
class ComManager final : public Component {
public:
    static constexpr std::string_view OsTypeAndroid = "android";
    static constexpr std::string_view PlayTimePath = "/api/installations/player_play_time";
    static constexpr std::string_view PlayerIdKey = "ID";

    ~ComManager() override;
    static ComManager* Instance();

    /// Whether focus changes are timed and reported: the game binds its cached "mt_enable_com_manager". Unbound, the
    /// reporter is on.
    static void SetEnabledSwitch(std::function<bool()> isEnabled);

    void Init(std::string appID, std::string authorizationKey);
    void Send();
    void SetOsType() { _sendData.os_type = OsTypeAndroid; }
    const SendData& Body() const { return _sendData; }

    /// Real seconds when the game last gained focus, or when the reporter started: a change of the wall clock does not
    /// stretch a report.
    double StartedDatetime = 0;

private:
    void OnFocusChanged(bool hasFocus) override;

    SendData _sendData;
    std::string _appID;
    std::string _authorizationKey;  ///< Never logged.
};

/// The studio's platform settings: the "studio" section of the settings file, the one place its key is kept.
struct HalvexPlatformSettings {
    std::string appId;
    std::string authorizationKey;  ///< Sent after "Basic " as it stands; never logged.

    /// None when the settings file has no studio section.
    static std::optional<HalvexPlatformSettings> Load();
};

/// Starts the studio's telemetry from the settings file: the play-time reporter and the event tracker's loop.
class HalvexPlatformManager final : public Component {
public:
    std::string AppID;
    std::string AuthorizationKey;
    bool canAddComManager = true;
    bool canAddAnalytics = true;

private:
    void OnCreate() override;
};

}  // namespace publisher
