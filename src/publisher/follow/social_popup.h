#pragma once

#include "publisher/follow/social_integration.h"
#include "publisher/popups/base_popup.h"

namespace publisher {

namespace social_popup_path {
constexpr std::string_view Social = "TundrelUI/Social/SocialPopup";
}

/// The logo drawn on a platform's button: an icon of `assets/icons/`.
struct SocialIconData {
    SocialMediaType platform = SocialMediaType::Unknown;
    std::string logo;
};

/// One platform's button: its logo and name, and the coins still to be had for a first visit.
class SocialButtonItem final : public Component {
public:
    Ref<Button> _button;
    Ref<UiImage> _buttonBackground;
    Ref<UiImage> _logo;
    Ref<UiImage> _coinIcon;
    Ref<Text> _coinText;
    SocialMediaType _platform = SocialMediaType::Unknown;

    /// Without a logo the button shows its name alone.
    void Initialize(const SocialIconData* logo, int coinAmount, SocialMediaType platform, bool rewardTaken);
    void ApplyButtonColor(Color color);
    /// Attaches the visit to the button.
    void SetupButton();

private:
    void OnSocialButtonClicked();
};

/// The follow-us invitation: a line of text and a button per active platform, the first two on the top row and the
/// rest on the bottom row.
class SocialPopup final : public BasePopup {
public:
    Ref<Button> _closeButton;
    Ref<GameObject> _topContainer;
    Ref<GameObject> _bottomContainer;
    std::vector<SocialIconData> _iconList;

    void Initialize(const std::string& content);
    void SetupContentText(const std::string& content);
    /// Labels the close button and attaches the closing to it.
    void SetupButton();
    void CreateButtonsFromConfig();
    /// The follow-us style's primary button colour, when it has one that parses.
    bool TryGetPrimaryButtonColor(Color& color) const;
    /// The first logo of the platform; null, with an error logged, when it has none.
    const SocialIconData* GetLogoForPlatform(SocialMediaType platform) const;
    std::string_view LogTag() const override { return "SocialPopup"; }

    static void Register();

private:
    SocialButtonItem& AddPlatformButton(GameObject& container, std::size_t index, std::size_t count,
                                        const SocialButtonData& data);
};

}  // namespace publisher
