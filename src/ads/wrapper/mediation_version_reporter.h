#pragma once

#include "engine/core/json.h"

#include <map>
#include <optional>
#include <string>

namespace ads {

struct NetworkVersionInfo {
    std::string Android;
    std::string Ios;

    void Fields(engine::JsonFields& field) { field("android", Android)("ios", Ios); }
};

/// The versions of the mediation's network adapters in this build, by network name.
struct NetworkVersionsData {
    std::map<std::string, NetworkVersionInfo> Networks;

    void Fields(engine::JsonFields& field) { field("networks", Networks); }
};

/// Tells the crash reporter which adapter version of each network the build carries, so that a crash can be tied
/// to one.
struct MediationVersionReporter {
    /// The build's asset of versions; a build may have none.
    static constexpr std::string_view VersionsResource = "MediationNetworkVersions.json";

    /// Once the analytics adapter is ready.
    static void ReportVersionsToCrashReporter();
    /// `versionsText` is the asset's text, nothing when it is missing.
    static void ReportVersions(const std::optional<std::string>& versionsText);
};

}  // namespace ads
