/*
 * Turns an icon name such as "coin" into "icons/coin.svg"; paths and empty names stay unchanged.
 */
#include "metagame/offers/popup_offer.h"

namespace metagame {

std::string OfferIconPath(std::string_view icon) {
    if (icon.empty() || icon.find('/') != std::string_view::npos) return std::string(icon);
    return "icons/" + std::string(icon) + (icon.ends_with(".svg") ? "" : ".svg");
}

}  // namespace metagame
