#include "framework/remote/publisher_events.h"

#include "engine/core/stored_settings.h"
#include "framework/save/stored_switches.h"

namespace framework {
namespace {

/// The level of the latest report, which the studio's tracker reads.
void RememberLevel(int levelIndex) {
    engine::StoredSettings::SetInt(StoredSettingKeys::CurrentLevel, levelIndex);
}

}  // namespace

void PublisherEvents::LevelStarted(int levelIndex) {
    RememberLevel(levelIndex);
}

void PublisherEvents::LevelCompleted(int levelIndex) {
    RememberLevel(levelIndex);
}

void PublisherEvents::LevelFailed(int levelIndex) {
    RememberLevel(levelIndex);
}

void PublisherEvents::HalvexEvent(std::string_view, const std::optional<HalvexParams>&, bool) {}

}  // namespace framework
