/*
 * At start, compares the level number with a remote list and with the numbers already in the saved
 * record, then opens the store on a first match.
 */
#include "metagame/store/remote_user_interface.h"

#include "engine/core/strings.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "metagame/store/store_ui_manager.h"

#include <algorithm>

namespace metagame {

bool RemoteUserInterface::ShouldOpen(std::string_view listed, std::string_view handled, int n) {
    const std::string number = std::to_string(n);
    const auto holds = [&](std::string_view text) {
        // Whole entries are compared, so 1 does not match the list 11,21.
        return std::ranges::any_of(engine::Split(text, Seperator),
                                   [&](std::string_view entry) { return entry == number; });
    };
    return holds(listed) && !holds(handled);
}

void RemoteUserInterface::OnStart() {
    framework::GameManager* game = framework::Singleton::Get<framework::GameManager>();
    if (!game) return;
    const int n = game->Record().levelNumber + 1;
    const std::string listed = framework::PublisherExtension::GetRemoteString(
        framework::RemoteKeys::StoreForceOpenLevelKeys, framework::DefaultValueKeys::DefaultForceStoreLevels);
    if (!ShouldOpen(listed, game->Record().remoteStoreForceLevels, n)) return;
    // The trailing separator keeps the next number apart, and the empty entry after it equals no
    // number.
    game->Record().remoteStoreForceLevels += std::to_string(n) + Seperator;
    // Saved before opening, so the level counts as handled even without a store manager.
    game->SaveRecord();
    if (StoreUIManager* store = StoreUIManager::Instance()) store->OpenStore();
}

}  // namespace metagame
