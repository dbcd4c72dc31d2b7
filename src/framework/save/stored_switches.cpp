/*
 * Stores each switch as 1 or 0, where 1 means disabled, and flushes only on Write.
 */
#include "framework/save/stored_switches.h"

#include "engine/core/stored_settings.h"

namespace framework {

using engine::StoredSettings;

bool StoredSwitchesData::Read(std::string_view key, bool valueWhenMissing) {
    // A first read of the music switch stores 1 and returns true.
    if (!StoredSettings::HasKey(key)) StoredSettings::SetInt(key, valueWhenMissing ? 1 : 0);
    return StoredSettings::GetInt(key) != 0;
}

void StoredSwitchesData::Write(std::string_view key, bool value) {
    StoredSettings::SetInt(key, value ? 1 : 0);
    StoredSettings::Flush();
}

}  // namespace framework
