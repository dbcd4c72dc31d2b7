/*
 * Reads the asset that lists the network adapter versions and sets one custom key per network on
 * the analytics adapter. The first method loads the text and the second parses and reports it, so
 * the second can also be given text directly. Failures are logged and go no further, as a missing
 * or broken list must not disturb startup.
 */
#include "ads/wrapper/mediation_version_reporter.h"

#include "engine/core/strings.h"
#include "publisher/adapters/interfaces.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"

namespace ads {
namespace {

constexpr std::string_view Tag = "MediationVersionReporter";

}  // namespace

void MediationVersionReporter::ReportVersionsToCrashReporter() {
    // This try covers reading the asset; ReportVersions handles errors in its content itself.
    try {
        ReportVersions(engine::ReadFile(engine::AssetPath(VersionsResource)));
    } catch (const std::exception& error) {
        publisher::TundrelLog::LogError(Tag, std::string("Reporting the network versions failed: ") + error.what());
    }
}

void MediationVersionReporter::ReportVersions(const std::optional<std::string>& versionsText) {
    if (!versionsText) {
        publisher::TundrelLog::Log(Tag, "The network versions file was not found");
        return;
    }
    try {
        const engine::Json json = engine::ParseJson(*versionsText);
        // The shape is tested before the typed conversion, so a list without a "networks" object
        // gets its own message.
        if (!json.is_object() || !json.contains("networks") || !json["networks"].is_object()) {
            publisher::TundrelLog::LogError(Tag, "The network versions file could not be parsed");
            return;
        }
        const auto data = engine::FromJson<NetworkVersionsData>(json);
        for (const auto& [network, versions] : data.Networks) {
            const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
            // Without an adapter the loop ends with no key set and no message, which is why this
            // should run after the adapter is ready.
            if (!core || !core->AnalyticsTundrelAdapter) continue;
            // A network named "Foo" gives the key "mediation_network_foo_android_adapter". The iOS
            // version is parsed but not sent.
            core->AnalyticsTundrelAdapter->SetCustomKey(
                "mediation_network_" + engine::ToLower(network) + "_android_adapter", versions.Android);
        }
    } catch (const std::exception& error) {
        publisher::TundrelLog::LogError(Tag, std::string("Reporting the network versions failed: ") + error.what());
    }
}

}  // namespace ads
