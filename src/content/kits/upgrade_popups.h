#pragma once

#include "engine/scene/template.h"
#include "metagame/cards/upgrade_card.h"
#include "metagame/popups/popup_manager.h"

#include <vector>

namespace content {

/// A row that sells one upgrade: icon, name, level, a bar to the cap and a price button with a coin.
engine::Template<metagame::UpgradeCard> UpgradeCardTemplate();

/// The upgrade menu with a tab for each of the three pages, or with all cards on one page.
engine::Template<metagame::PopupBase> UpgradeMenuTemplate(bool useTabs);
/// A small window with the cards of a few upgrades; one purchase closes it.
engine::Template<metagame::PopupBase> UpgradeReminderTemplate();
/// How to play, kept after closing so that it can be closed from outside.
engine::Template<metagame::PopupBase> LessonTemplate();
/// A small card at the top of the screen that counts a cooldown down, then shrinks away.
engine::Template<metagame::PopupBase> CooldownTemplate();
/// A reward with a claim button, a rewarded claim and a late skip.
engine::Template<metagame::PopupBase> ClaimTemplate();

/// Every popup that the upgrade menus, the reminder, the cooldown, the lesson and the claim need, by kind.
std::vector<metagame::PopupTemplate> UpgradePopupTemplates();

}  // namespace content
