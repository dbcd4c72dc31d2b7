#pragma once

namespace metagame {

/// The kinds of popup. The numbers are stored by designers in templates and must not change.
enum class PopupType {
    PopupClaim = 0,
    PopupUpgrade = 1,
    LessonMenu = 2,
    ReminderMenu = 3,
    Offer = 4,
    PoolShopMenu = 5,
    CooldownPopup = 6,
    PopupUpgradeSingle = 7,
    MiniOffer = 8,
    OfferCentered = 9,
    OfferZoneCentered = 10,
    OfferCentered2 = 11,
    OfferChoice = 12,
};

/// How a popup's panel arrives.
enum class OpeningType { Scale = 0, SyncedPositionAndScale = 1, Position = 2 };

}  // namespace metagame
