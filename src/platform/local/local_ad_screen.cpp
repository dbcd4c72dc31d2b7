/*
 * Mirrors the state of LocalAds() on a canvas that is kept across scene loads. The screen decides
 * nothing about an ad: each late update it asks the mediation which full-screen ad shows, how long
 * its countdown runs and how high the banner is, and changes its objects to match. Button presses
 * go the other way, as Skip and Close requests to the mediation, and show up here only once its
 * state has changed.
 */
#include "platform/local/local_ad_screen.h"

#include "engine/core/immortal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/local/local_mediation.h"

#include <cmath>

namespace platform {

using namespace engine;

namespace {

constexpr Color Strip = Color::Hex(0x1B1740);
constexpr Color Backdrop = Color::Hex(0x0B0F2A, 0.92f);
constexpr Color Tag = Color::Hex(0xFFC21A);

Ref<LocalAdScreen>& TheInstance() {
    return Immortal<Ref<LocalAdScreen>>();
}

GameObject& Holder(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>().Anchor(anchor, size, offset);
    return object;
}

/// The yellow "AD" tag that every placeholder carries, so that none can pass for the game's own screen.
void AdTag(GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset, float fontSize) {
    GameObject& tag = Kit::Shape(parent, "ad tag", Tag, size.y / 3);
    tag.Get<RectNode>()->Anchor(anchor, size, offset);
    GameObject& text = tag.AddChild("text");
    text.Add<RectNode>().Stretch();
    Kit::Label(text, "AD", fontSize, Strip);
}

}  // namespace

LocalAdScreen::~LocalAdScreen() {
    EndLifetime();
}

// Cheap to call again: the mediation does so for every ad it shows. The instance is registered by
// OnCreate, which is what makes later calls return at once.
void LocalAdScreen::Ensure() {
    if (Existing()) return;
    GameObject& root = Kit::Canvas("LocalAds", SortOrder);
    root.KeepAcrossLoads();
    root.Add<LocalAdScreen>();
}

LocalAdScreen* LocalAdScreen::Existing() {
    return TheInstance().Get();
}

void LocalAdScreen::OnCreate() {
    TheInstance() = Ref<LocalAdScreen>(this);
    GameObject& banner = Kit::Shape(Object(), "AdBanner", Strip);
    banner.Get<UiImage>()->raycastTarget = true;  // a banner takes its own touches, never the game's below it
    AdTag(banner, {0, 0.5f}, {110, 64}, {24, 0}, 44);
    GameObject& line = banner.AddChild("line");
    line.Add<RectNode>().Stretch(160, 0, 24, 0);
    Kit::Label(line, "Test banner ad - local ads", 44, White, 0, true);
    // Built hidden; PlaceBanner switches it on once the mediation reports a height above zero.
    banner.SetActive(false);
    _banner = banner;
}

void LocalAdScreen::OnLateUpdate() {
    const std::string kind = LocalAds().ShowingFullScreen();
    // Objects are rebuilt only when the kind changes. If one rewarded ad follows another with no
    // empty frame between them, the same objects serve both, which works because ShowCountdown
    // reads the time afresh and the buttons act on whatever ad is current.
    if (kind != _shownKind) {
        if (_fullScreen) _fullScreen->Destroy();
        _fullScreen = {};
        _shownKind = kind;
        if (!kind.empty()) BuildFullScreen(kind);
    }
    if (_fullScreen) ShowCountdown();
    PlaceBanner();
}

// Expects a kind that is not empty, and treats anything but "rewarded" as an interstitial. The
// caller has destroyed the previous screen, since the references kept here are overwritten.
void LocalAdScreen::BuildFullScreen(const std::string& kind) {
    const KitStyle& style = KitStyle::Current();
    const bool isRewarded = kind == "rewarded";
    GameObject& screen = Kit::Shape(Object(), "AdFullScreen", Backdrop);
    screen.Get<RectNode>()->Stretch();
    screen.Get<UiImage>()->raycastTarget = true;  // the ad takes every touch while it shows
    _fullScreen = screen;
    AdTag(screen, {0, 1}, {150, 84}, {48, -48}, 60);

    GameObject& window = Kit::Panel(screen, "window", {0.5f, 0.5f}, {900, 1100}, {0, 60});
    Kit::Title(window, isRewarded ? "REWARDED AD" : "INTERSTITIAL AD");
    GameObject& line = Holder(window, "line", {0.5f, 1}, {780, 200}, {0, -220});
    Kit::Label(line,
               isRewarded ? "A test ad of the local ad layer. Watch it to the end for the reward."
                          : "A test ad of the local ad layer.",
               style.bodySize, style.ink, 0, true);
    Kit::Icon(window, "coin.svg", {0.5f, 0.5f}, {260, 260}, {0, -20}, isRewarded ? White : style.plain);

    GameObject& countdown = Holder(window, "countdown", {0.5f, 0}, {780, 100}, {0, 260});
    _countdown = Kit::Label(countdown, "", 60, style.ink);
    _countdown->Object().SetActive(isRewarded);
    _skip = Kit::ChunkyButton(window, "ad_skip", "SKIP", {0.5f, 0}, {420, 150}, {0, 70}, KitTone::Plain).Object();
    _close = Kit::ChunkyButton(window, "ad_close", "CLOSE", {0.5f, 0}, {420, 150}, {0, 70}, KitTone::Primary).Object();
    // The handlers only ask. The mediation may refuse, and after it agrees the screen stays until
    // ShowingFullScreen turns empty some frames later.
    _skip->Get<Button>()->OnClick.Subscribe(this, [] { LocalAds().Skip(); });
    _close->Get<Button>()->OnClick.Subscribe(this, [] { LocalAds().Close(); });
}

void LocalAdScreen::ShowCountdown() {
    const bool isRewarded = _shownKind == "rewarded";
    const double left = LocalAds().CountdownLeft();
    // Skip and close share one place in the window, so exactly one of them is active. An
    // interstitial can be closed from the start, a rewarded ad only at zero, the same limit that
    // LocalMediation::Close checks.
    const bool mayClose = !isRewarded || left <= 0;
    _skip->SetActive(!mayClose);
    _close->SetActive(mayClose);
    if (!isRewarded) return;
    // Rounded up so that the text does not reach 0 before the reward is earned: 4.2 seconds left
    // reads "Reward in 5" and 0.3 reads "Reward in 1".
    _countdown->text = left > 0 ? fmt::format("Reward in {}", static_cast<int>(std::ceil(left))) : "Reward earned!";
}

void LocalAdScreen::PlaceBanner() {
    const float pixels = LocalAds().BannerHeight();
    const bool isShown = pixels > 0;
    if (_banner->IsActiveSelf() != isShown) _banner->SetActive(isShown);
    if (!isShown) return;
    // The mediation gives the height in screen pixels while the layout uses canvas units: 200
    // pixels at a scale of 2 become 100 units. Doing this each frame keeps the strip right when
    // the window changes size.
    const float scale = Object().Get<Canvas>()->ScaleFactor();
    _banner->Get<RectNode>()->Anchor({0.5f, 0}, {Object().Get<Canvas>()->Size().x, pixels / scale});
}

}  // namespace platform
