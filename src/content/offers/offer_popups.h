#pragma once

#include "metagame/popups/popup_manager.h"

#include <vector>

namespace content {

/// The templates of the popups that the game's flow opens: the level-end choice of end upgrades, the centred offers
/// (the cosmetic reward and the generic offers) and the small pre-run offer.
std::vector<metagame::PopupTemplate> OfferPopupTemplates();

}  // namespace content
