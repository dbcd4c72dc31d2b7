#pragma once

#include "engine/engine.h"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {

/// Draws what the local mediation serves: a banner strip along the bottom of the screen and, above everything, the
/// full-screen interstitial and rewarded placeholders. A full-screen ad takes every touch until it is closed; a
/// rewarded one counts down with `ad_skip` and then offers `ad_close`. It follows the mediation's state each frame.
class LocalAdScreen final : public engine::Component {
public:
    static constexpr int SortOrder = 4000;  ///< Over the game, its popups and the phone's dialogs.

    /// Creates the screen, kept across scene loads, unless it exists.
    static void Ensure();
    static LocalAdScreen* Existing();

    ~LocalAdScreen() override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void BuildFullScreen(const std::string& kind);
    void ShowCountdown();
    void PlaceBanner();

    engine::Ref<engine::GameObject> _banner;
    engine::Ref<engine::GameObject> _fullScreen;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::GameObject> _skip;
    engine::Ref<engine::GameObject> _close;
    std::string _shownKind;
};

}  // namespace platform
