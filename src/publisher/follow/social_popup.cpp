/*
 * Builds the follow-us popup in code and fills it from the remote configuration. `Register` hands
 * the popup manager a recipe that creates the frame, two empty button rows and the close button.
 * Each showing then goes through `Initialize`, which sets the text, wires the close button,
 * creates one `SocialButtonItem` per active platform, applies the style and lays out the panel. A
 * tap on an item goes to `TundrelSocialIntegration`, which opens the page and later grants the
 * reward; the popup itself pays nothing.
 */
#include "publisher/follow/social_popup.h"

#include "engine/core/strings.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_style_applier.h"
#include "publisher/popups/popup_ui_config.h"

#include <fmt/format.h>

namespace publisher {
namespace {

// Buttons are made 20 lower than their row, so 150 of these 170 units are filled.
constexpr float RowHeight = 170;
// The space between neighbouring buttons of one row; the width calculation in `AddPlatformButton`
// subtracts it.
constexpr float Gap = 24;
constexpr std::size_t TopCount = 2;  ///< Buttons on the top row; the rest go below.
constexpr float LogoSize = 80;
constexpr float LogoInset = 28;  ///< From the face's left edge.
constexpr float LogoGap = 32;    ///< Between the logo and the name, whose outline reaches past its box.

/// A neutral glyph for each kind of platform.
const SocialIconData PlatformLogos[] = {
    {SocialMediaType::Instagram, "platform_photos.svg"},
    {SocialMediaType::Facebook, "platform_friends.svg"},
    {SocialMediaType::TikTok, "platform_clips.svg"},
    {SocialMediaType::Reddit, "platform_forum.svg"},
};

}  // namespace

// Every part is optional, and a missing reference is skipped. Coins show only when there is
// something left to earn: 50 coins not yet taken shows "+50", while 50 already taken or a reward
// of 0 hides both the icon and the text.
void SocialButtonItem::Initialize(const SocialIconData* logo, int coinAmount, SocialMediaType platform,
                                  bool rewardTaken) {
    _platform = platform;
    if (_logo) {
        if (logo) _logo->icon = "icons/" + logo->logo;
        _logo->Object().SetActive(logo != nullptr);
    }
    if (_coinText) _coinText->text = coinAmount > 0 ? fmt::format("+{}", coinAmount) : "";
    const bool showsCoins = coinAmount > 0 && !rewardTaken;
    if (_coinIcon) _coinIcon->Object().SetActive(showsCoins);
    if (_coinText) _coinText->Object().SetActive(showsCoins);
    SetupButton();
}

void SocialButtonItem::SetupButton() {
    // The handler reads `_platform` when the button is tapped, so it follows the value
    // `Initialize` stored last.
    BasePopup::Bind(_button.Get(), this, [this] { OnSocialButtonClicked(); });
}

void SocialButtonItem::ApplyButtonColor(Color color) {
    if (_buttonBackground) _buttonBackground->color = color;
}

void SocialButtonItem::OnSocialButtonClicked() {
    TundrelSocialIntegration::SocialButtonClick(_platform);
    // The coins vanish at the tap, although the grant itself waits for the return of focus. A
    // popup built later decides by the stored mark instead.
    if (_coinIcon && _coinIcon->Object().IsActiveSelf()) {
        _coinIcon->Object().SetActive(false);
        if (_coinText) _coinText->Object().SetActive(false);
    }
}

// Has to run before the popup is first shown, since `ShowPopup` asks for it by this same path. The
// close button is only created here; its label and action come from `SetupButton`.
void SocialPopup::Register() {
    TundrelPopupManager::RegisterTemplate(std::string(social_popup_path::Social), [](GameObject& root) -> BasePopup& {
        auto& popup = root.Add<SocialPopup>();
        popup.BuildFrame(root);
        popup.SetTitle("Follow us");
        GameObject& top = popup.panel->Object().AddChild("top buttons");
        top.Add<RectNode>();
        // The top row is added first, so the rows keep the order in which
        // `CreateButtonsFromConfig` fills them.
        popup.rows.push_back({Ref<GameObject>(top), RowHeight, false});
        GameObject& bottom = popup.panel->Object().AddChild("bottom buttons");
        bottom.Add<RectNode>();
        popup.rows.push_back({Ref<GameObject>(bottom), RowHeight, false});
        popup._topContainer = top;
        popup._bottomContainer = bottom;
        popup._closeButton = popup.AddButton("popup_close", ButtonLook::Quiet);
        popup._iconList.assign(std::begin(PlatformLogos), std::end(PlatformLogos));
        return popup;
    });
}

void SocialPopup::Initialize(const std::string& content) {
    Log("Initializing");
    SetupContentText(content);
    SetupButton();
    // The buttons are created before the style is applied and the panel arranged, because this
    // step also decides which of the two rows are switched on.
    CreateButtonsFromConfig();
    ApplyStyle(PopupType::Social);
    // The height limit is a share of the reference resolution's height, not of the actual screen's
    // pixels.
    Arrange(TundrelPopupManager::ReferenceResolution.y * TundrelPopupManager::maxScreenHeightRatio);
}

void SocialPopup::SetupContentText(const std::string& content) {
    SetContent(HyperlinkUtils::CleanText(content));
    // Logs the text as it stands after cleaning, which may differ from the argument.
    if (contentText) Log("Content set: " + contentText->text);
}

void SocialPopup::SetupButton() {
    SetLabel(_closeButton.Get(), "NOT NOW");
    Bind(_closeButton.Get(), this, Guarded([this] {
             Log("Close button clicked");
             Close();
         }));
}

bool SocialPopup::TryGetPrimaryButtonColor(Color& color) const {
    const PopupStyleData* style = PopupUIStyleConfig::GetStyle(PopupType::Social);
    // The checks run left to right, so a missing style is never dereferenced and a blank entry is
    // not sent to the parser. `color` is meaningful only when the result is true.
    return style && !IsBlank(style->buttonPrimary) &&
           PopupStyleApplier::TryParseHexColor(style->buttonPrimary, color, false);
}

void SocialPopup::CreateButtonsFromConfig() {
    const std::vector<SocialButtonData> buttons = TundrelSocialIntegration::GetActiveButtons();
    Color primary;
    const bool hasPrimary = TryGetPrimaryButtonColor(primary);
    if (_topContainer) _topContainer->SetActive(!buttons.empty());
    // With one or two buttons the bottom row stays off; the third button switches it on.
    if (_bottomContainer) _bottomContainer->SetActive(buttons.size() > TopCount);
    if (buttons.empty()) return LogError("No active social buttons found in config");
    // Taking the smaller number first keeps this unsigned subtraction from wrapping: 1 button
    // gives 1 - 1 = 0, and 5 buttons give 5 - 2 = 3.
    const std::size_t bottomCount = buttons.size() - std::min(buttons.size(), TopCount);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool isTop = i < TopCount;
        GameObject* container = isTop ? _topContainer.Get() : _bottomContainer.Get();
        if (!container) continue;
        const SocialMediaType platform = TundrelSocialIntegration::ParsePlatform(buttons[i].name);
        // Each row counts its own places from 0. Of four buttons, the one with i = 3 goes to the
        // bottom row as index 1 of 2.
        SocialButtonItem& item = AddPlatformButton(
            *container, isTop ? i : i - TopCount, isTop ? std::min(buttons.size(), TopCount) : bottomCount, buttons[i]);
        // The coins come from `GetReward`, the amount the game is to pay on a grant, so the badge
        // and the payout agree and a negative reward shows as none.
        item.Initialize(GetLogoForPlatform(platform), TundrelSocialIntegration::GetReward(platform), platform,
                        TundrelSocialIntegration::HasReceivedSocialReward(platform));
        if (hasPrimary) item.ApplyButtonColor(primary);
        Log(fmt::format("Button created for platform: {} with reward: {}", NameOf(platform), buttons[i].reward));
    }
}

const SocialIconData* SocialPopup::GetLogoForPlatform(SocialMediaType platform) const {
    for (const SocialIconData& icon : _iconList)
        if (icon.platform == platform) return &icon;
    LogError(fmt::format("Icon not found for platform: {}", NameOf(platform)));
    return nullptr;
}

// Places one button in its row and creates its parts, leaving logo, coins and tap handler to
// `SocialButtonItem::Initialize`. `count` must be at least 1, because it is a divisor and `count -
// 1` is unsigned; the caller ensures this by calling only for buttons that exist.
SocialButtonItem& SocialPopup::AddPlatformButton(GameObject& container, std::size_t index, std::size_t count,
                                                 const SocialButtonData& data) {
    const float width = PanelWidth - 2 * Inset;
    const float buttonWidth = (width - Gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    // Positions are measured from the row's centre. With a width of 800 and two buttons, each is
    // (800 - 24) / 2 = 388 wide, and their centres lie at -206 and 206.
    const float x = -width / 2 + buttonWidth / 2 + static_cast<float>(index) * (buttonWidth + Gap);
    const SocialMediaType platform = TundrelSocialIntegration::ParsePlatform(data.name);
    Button& button =
        Kit::ChunkyButton(container, fmt::format("social_{}", PlatformNameOf(platform)), std::string(NameOf(platform)),
                          {0.5f, 0.5f}, {buttonWidth, RowHeight - 20}, {x, 0}, KitTone::Secondary);
    auto& item = button.Object().Add<SocialButtonItem>();
    item._button = button;
    item._buttonBackground = *button.face->Object().Get<UiImage>();
    // The logo sits before the name, which keeps the rest of the face.
    item._logo = Kit::Icon(button.face->Object(), "platform_photos.svg", {0, 0.5f}, Vec2(LogoSize), {LogoInset, 0});
    if (GameObject* caption = button.face->Object().Find("caption")) {
        // The first offset is 28 + 80 + 32 = 140, which starts the name clear of the logo.
        // Changing the logo's size or inset moves the name along with it.
        caption->Get<RectNode>()->Stretch(LogoInset + LogoSize + LogoGap, 6, 24, 6);
        // A long name shrinks on its line rather than breaking inside the word.
        if (Text* name = caption->GetInChildren<Text>()) name->wrap = false;
    }
    GameObject& badge = Kit::Shape(button.face->Object(), "coins", KitStyle::Current().gold, 26);
    badge.Get<RectNode>()->Anchor({1, 1}, {150, 56}, {10, 20});
    // The badge lies on top of the button's face; without this it could catch taps meant for the
    // button.
    badge.Get<UiImage>()->raycastTarget = false;
    item._coinIcon = *badge.Get<UiImage>();
    item._coinText = Kit::Label(badge, "", 40, White, 4);
    return item;
}

}  // namespace publisher
