/*
 * Draws a two-layer consent banner from the engine's UI kit and returns the user's answer through
 * a callback. Show stores the settings, a working copy of the answer and the callback, then builds
 * one layer; the first layer can lead to the second, which has a switch for each purpose. Switches
 * and buttons change the working copy, and Dismiss sends it out with the kind of interaction. The
 * standing banner is found through one shared Ref.
 */
#include "platform/local/consent_banner.h"

#include "engine/core/immortal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "engine/ui/link_click_handler.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/native_controller.h"
#include "platform/settings.h"

#include <algorithm>

namespace platform {

using namespace engine;

namespace {

constexpr float UnitsPerPoint = 3.6f;  ///< Canvas units of the 1080-wide reference for one density-free unit.
constexpr float LayerWidth = 960;
constexpr float FirstLayerHeight = 1180;
constexpr float SecondLayerHeight = 1360;
constexpr float ButtonHeight = 150;
constexpr float Margin = 56;
constexpr float ScreenMargin = 24;       ///< Canvas units kept clear around a layer.
constexpr float MinimumButtonText = 46;  ///< So that a caption stays readable on a small phone.

constexpr std::string_view FirstTitle = "We value your privacy";
constexpr std::string_view FirstMessage =
    "We and our partners use data from your device to keep the game running, to measure how it is played and to "
    "show ads that suit you.\n\nTap \"Accept all\" to allow all of it, or \"More\" to choose for each purpose. You "
    "can change your mind at any time in the settings.";
constexpr std::string_view SecondTitle = "Your choices";
constexpr std::string_view PrivacyLinkId = "privacy";

/// A purpose groups services of the catalogue under one switch.
struct Purpose {
    // SetPurpose and IsPurposeOn look a purpose up by this name, so it must be unique in the
    // table.
    std::string_view name;  ///< Of the switch.
    std::string_view label;
    std::string_view detail;
    // Several prefixes are parted by '|'. An empty piece between two bars would match every id, so
    // the table must not hold one.
    std::string_view prefix;  ///< Of the template ids it covers.
};

// A service that no prefix here covers has no switch: it keeps its status on Save and changes only
// with "Accept all" or "Deny all".
constexpr Purpose Purposes[] = {
    {"consent_toggle", "Ads that suit you", "Lets our ad partners and the install measurement use your data.",
     "svc_network_|svc_attribution"},
    {"consent_toggle_analytics", "Analytics", "Tells us how the game is played, so that we can make it better.",
     "svc_analytics"},
    {"consent_toggle_crash", "Crash reports", "Sends us what went wrong when the game stops unexpectedly.",
     "svc_crash"},
};

bool Covers(const Purpose& purpose, std::string_view templateId) {
    std::string_view prefixes = purpose.prefix;
    while (!prefixes.empty()) {
        const std::size_t bar = prefixes.find('|');
        // Without a bar the count is npos, which takes the whole rest. For
        // "svc_network_|svc_attribution" the first pass tests "svc_network_" and the second
        // "svc_attribution".
        const std::string_view prefix = prefixes.substr(0, bar);
        if (templateId.starts_with(prefix)) return true;
        prefixes = bar == std::string_view::npos ? std::string_view() : prefixes.substr(bar + 1);
    }
    return false;
}

Color ColorOf(const std::string& html, Color fallback, float alpha = 1) {
    // A text that doesn't parse gives the fallback. The alpha multiplies whichever colour was
    // chosen, so an opaque black at 0.6 ends at 0.6.
    Color color = Color::Parse(html).value_or(fallback);
    color.a *= alpha;
    return color;
}

/// The first layer's message, with a link to the build's privacy policy when it has one. The link carries a fixed id,
/// so that no address enters the markup.
std::string FirstLayerMessage(const ConsentBannerSettings& settings) {
    std::string message(FirstMessage);
    if (Settings::Current().privacy_policy_url.empty()) return message;
    // A link colour goes into the markup only if it parses; otherwise the label carries no colour
    // tag.
    const bool hasColor = Color::Parse(settings.linkColor).has_value();
    std::string label = settings.isLinkUnderlined ? "<u>privacy policy</u>" : "privacy policy";
    if (hasColor) label = "<color=" + settings.linkColor + ">" + label + "</color>";
    return message + "\n\nRead more in our <link=\"" + std::string(PrivacyLinkId) + "\">" + label + "</link>.";
}

void OpenPrivacyPolicy() {
    // Without a native controller a press on the link does nothing.
    if (NativeController* native = CurrentNativeController())
        native->OpenUrlInCustomTab(Settings::Current().privacy_policy_url);
}

Ref<ConsentBanner>& TheInstance() {
    return Immortal<Ref<ConsentBanner>>();
}

Button& BannerButton(GameObject& parent, std::string name, const BannerButtonStyle& style, std::string fallback,
                     Vec2 anchor, Vec2 size, Vec2 offset) {
    GameObject& object = Kit::Shape(parent, std::move(name), ColorOf(style.background, Color::Hex(0x00D0FC)),
                                    style.cornerRadius * UnitsPerPoint);
    object.Get<RectNode>()->Anchor(anchor, size, offset);
    std::string caption = style.label.empty() ? std::move(fallback) : std::string(style.label);
    // This works byte by byte, so it suits single-byte letters. The unsigned char parameter
    // matters, as toupper is undefined for negative values other than EOF.
    if (style.isUpperCase)
        std::ranges::transform(caption, caption.begin(), [](unsigned char c) { return std::toupper(c); });
    GameObject& holder = object.AddChild("caption");
    holder.Add<RectNode>().Stretch(20, 0, 20, 0);
    // A text size of 10 gives 36 canvas units and is raised to 46; 15 gives 54 and stays.
    Kit::Label(holder, std::move(caption), std::max(style.textSize * UnitsPerPoint, MinimumButtonText),
               ColorOf(style.textColor, Color::Hex(0x001D3B)));
    return object.Add<Button>();
}

}  // namespace

ConsentBanner::~ConsentBanner() {
    EndLifetime();
}

ConsentBanner* ConsentBanner::Current() {
    ConsentBanner* banner = TheInstance().Get();
    // A banner marked for destruction may still be reachable through the Ref; counting it as none
    // keeps Show from destroying it twice.
    return banner && !banner->Object().IsAwaitingDestruction() ? banner : nullptr;
}

void ConsentBanner::OnCreate() {
    TheInstance() = Ref<ConsentBanner>(this);
}

void ConsentBanner::Show(bool isSecondLayer, const ConsentBannerSettings& settings, ConsentAnswer current,
                         std::function<void(const ConsentAnswer&)> onDismiss) {
    // The banner being replaced doesn't go through Dismiss, so its caller gets no answer.
    if (ConsentBanner* shown = Current()) shown->Object().Destroy();
    GameObject& canvas = Kit::Canvas("ConsentBanner", SortOrder);
    canvas.KeepAcrossLoads();
    auto& banner = canvas.Add<ConsentBanner>();
    // These fields must be set before a layer is built: the builders take their look from the
    // settings and the switches' starting state from the answer.
    banner._settings = settings;
    banner._answer = std::move(current);
    banner._onDismiss = std::move(onDismiss);
    banner._isOpenedOnSecondLayer = isSecondLayer;
    // The overlay lies under both layers and takes every touch meant for the game.
    GameObject& overlay = Kit::Shape(canvas, "overlay", ColorOf(settings.overlayColor, Black, settings.overlayAlpha));
    overlay.Get<RectNode>()->Stretch();
    if (isSecondLayer)
        banner.BuildSecondLayer();
    else
        banner.BuildFirstLayer();
}

GameObject& ConsentBanner::Layer(float height) {
    // A change of layer runs inside a click on a button of the old one, so it relies on Destroy
    // marking the object and not freeing it at once.
    if (_layer) _layer->Destroy();
    GameObject& layer =
        Kit::Shape(Object(), "layer", ColorOf(_settings.background, Color::Hex(0x001D3B)), _settings.cornerRadius * 3);
    layer.Get<RectNode>()->Anchor({0.5f, 0.5f}, {LayerWidth, height});
    // On a narrow, tall screen the layer shrinks whole, so that its rounded edges stay clear of the screen's.
    const Vec2 room = Object().Get<engine::Canvas>()->Size() - 2 * ScreenMargin;
    // In a room of 800 by 2000 the first layer gets min(1, 800/960, 2000/1180), about 0.83. The 1
    // keeps it from growing on large screens.
    layer.SetLocalScale(std::min({1.0f, room.x / LayerWidth, room.y / height}));
    _layer = layer;
    return layer;
}

void ConsentBanner::BuildFirstLayer() {
    GameObject& layer = Layer(FirstLayerHeight);
    const float headerHeight = _settings.headerImageHeight * 1.8f;
    Kit::Icon(layer, "shield.svg", {0.5f, 1}, {headerHeight, headerHeight}, {0, -Margin},
              ColorOf(_settings.linkColor, Color::Hex(0x00D0FC)));
    // Offsets run downwards from the layer's top edge as negative numbers. With the default header
    // height of 100 the icon is 180 high and y starts at -266; after the title it is -406.
    float y = -Margin - headerHeight - 30;

    GameObject& title = layer.AddChild("title");
    title.Add<RectNode>().Anchor({0.5f, 1}, {LayerWidth - 2 * Margin, 110}, {0, y});
    Kit::Label(title, std::string(FirstTitle), _settings.title.size * UnitsPerPoint,
               ColorOf(_settings.title.color, White));
    y -= 110 + 30;

    const float bottom = Margin + ButtonHeight + 40;
    GameObject& body = layer.AddChild("message");
    // The sign of y is turned to make the top inset, 406 in that example; the bottom inset of 246
    // leaves room for the buttons. Text taller than what remains scrolls.
    body.Add<RectNode>().Stretch(Margin, bottom, Margin, -y);
    ScrollView& scroll = Kit::ScrollList(body, "scroll", true, 0);
    GameObject& row = scroll.content->Object().AddChild("text");
    row.Add<RectNode>();
    Text& message =
        Kit::Label(row, FirstLayerMessage(_settings), std::max(_settings.message.size * UnitsPerPoint, 40.0f),
                   ColorOf(_settings.message.color, Color::Hex(0xE8DAEF)), 0, true);
    message.Object().Add<LinkClickHandler>().Initialize(Ref<Text>(message), [](const std::string& link) {
        if (link == PrivacyLinkId) OpenPrivacyPolicy();
    });
    message.horizontal = HorizontalAlign::Left;
    message.vertical = VerticalAlign::Top;
    message.shrinkToFit = false;
    message.lineSpacing = 1.2f;
    // The height is measured last, since line spacing and the shrink setting affect it. The width,
    // 960 - 2 * 56 = 848, matches the body's.
    row.Get<RectNode>()->size.y = message.PreferredSize(LayerWidth - 2 * Margin).y + 10;

    // This gives (848 - 40) / 2 = 404. Centres at -222 and 222 then leave a gap of 40 and line the
    // outer edges up with the margins.
    const float buttonWidth = (LayerWidth - 2 * Margin - 40) / 2;
    // The click handlers hold a Ref and not a bare pointer, so a press that arrives after the
    // banner is gone is ignored.
    Ref<ConsentBanner> self(this);
    BannerButton(layer, "consent_more", _settings.moreButton, "More", {0.5f, 0}, {buttonWidth, ButtonHeight},
                 {-(buttonWidth + 40) / 2, Margin + ButtonHeight / 2})
        .OnClick.Subscribe(this, [self] {
            if (self) self->BuildSecondLayer();
        });
    BannerButton(layer, "accept", _settings.acceptAllButton, "Accept all", {0.5f, 0}, {buttonWidth, ButtonHeight},
                 {(buttonWidth + 40) / 2, Margin + ButtonHeight / 2})
        .OnClick.Subscribe(this, [self] {
            if (!self) return;
            // This covers the whole catalogue, including services without a switch on the second
            // layer.
            for (ServiceConsent& service : self->_answer.services) service.status = true;
            self->Dismiss(ConsentInteraction::AcceptAll);
        });
}

void ConsentBanner::BuildSecondLayer() {
    GameObject& layer = Layer(SecondLayerHeight);
    Ref<ConsentBanner> self(this);
    GameObject& title = layer.AddChild("title");
    title.Add<RectNode>().Anchor({0.5f, 1}, {LayerWidth - 2 * Margin - 200, 120}, {0, -Margin});
    Kit::Label(title, std::string(SecondTitle), _settings.title.size * UnitsPerPoint,
               ColorOf(_settings.title.color, White));
    if (_settings.isSecondLayerCloseShown)
        Kit::IconButton(layer, "consent_close", "close.svg", {1, 1}, 100, {-Margin, -Margin}, KitTone::Plain)
            .OnClick.Subscribe(this, [self] {
                if (!self) return;
                // From the first layer, closing goes back to it: the game still waits for an answer.
                if (self->_isOpenedOnSecondLayer)
                    self->Dismiss(ConsentInteraction::Closed);
                else
                    self->BuildFirstLayer();
            });

    const float bottom = Margin + ButtonHeight + 40;
    GameObject& body = layer.AddChild("purposes");
    body.Add<RectNode>().Stretch(Margin, bottom, Margin, Margin + 160);
    ScrollView& scroll = Kit::ScrollList(body, "scroll", true, 24);
    const Color textColor = ColorOf(_settings.message.color, Color::Hex(0xE8DAEF));
    for (const Purpose& purpose : Purposes) {
        GameObject& row =
            Kit::Shape(scroll.content->Object(), std::string(purpose.label), Color::Hex(0xFFFFFF, 0.08f), 28);
        // The insets below share out these 230 units: the heading gets 90 at the top and the
        // detail 104 beneath it, both ending 320 short of the right edge to leave room for the
        // switch.
        row.Get<RectNode>()->size.y = 230;
        row.Get<UiImage>()->raycastTarget = false;
        GameObject& heading = row.AddChild("heading");
        heading.Add<RectNode>().Stretch(30, 120, 320, 20);
        Kit::Label(heading, std::string(purpose.label), 52, White).horizontal = HorizontalAlign::Left;
        GameObject& detail = row.AddChild("detail");
        detail.Add<RectNode>().Stretch(30, 16, 320, 110);
        Text& words = Kit::Label(detail, std::string(purpose.detail), 36, textColor, 0, true);
        words.horizontal = HorizontalAlign::Left;
        words.minFontSize = 28;
        Toggle& toggle = Kit::Switch(row, std::string(purpose.name), {1, 0.5f}, {-40, 0});
        // The starting state is set before the handler is subscribed, so it can't run SetPurpose.
        // That matters for a purpose with mixed answers: its switch shows off, yet the statuses
        // stay as they were until the user moves it.
        toggle.SetIsOn(IsPurposeOn(purpose.name), false);
        // The captured name is a view of a string literal in the table, so it outlives the
        // handler.
        toggle.OnValueChanged.Subscribe(this, [self, name = purpose.name](bool isOn) {
            if (self) self->SetPurpose(name, isOn);
        });
    }

    const float buttonWidth = (LayerWidth - 2 * Margin - 40) / 2;
    // "Deny all" borrows the look of the "More" button. Clearing the label makes BannerButton use
    // the fallback caption instead of the configured one.
    BannerButtonStyle deny = _settings.moreButton;
    deny.label.clear();
    BannerButton(layer, "decline", deny, "Deny all", {0.5f, 0}, {buttonWidth, ButtonHeight},
                 {-(buttonWidth + 40) / 2, Margin + ButtonHeight / 2})
        .OnClick.Subscribe(this, [self] {
            if (!self) return;
            for (ServiceConsent& service : self->_answer.services) service.status = false;
            self->Dismiss(ConsentInteraction::DenyAll);
        });
    BannerButtonStyle save = _settings.acceptAllButton;
    // Cleared for the same reason, or the button would carry the caption configured for accepting
    // all.
    save.label.clear();
    BannerButton(layer, "consent_save", save, "Save", {0.5f, 0}, {buttonWidth, ButtonHeight},
                 {(buttonWidth + 40) / 2, Margin + ButtonHeight / 2})
        .OnClick.Subscribe(this, [self] {
            // The switches have already written their changes, so the working copy goes out as it
            // stands.
            if (self) self->Dismiss(ConsentInteraction::SaveChoices);
        });
}

void ConsentBanner::SetPurpose(std::string_view name, bool isOn) {
    for (const Purpose& purpose : Purposes) {
        if (purpose.name != name) continue;
        // The change stays in the banner's working copy until Dismiss. A name that isn't in the
        // table changes nothing.
        for (ServiceConsent& service : _answer.services)
            if (Covers(purpose, service.templateId)) service.status = isOn;
    }
}

bool ConsentBanner::IsPurposeOn(std::string_view name) const {
    for (const Purpose& purpose : Purposes) {
        if (purpose.name != name) continue;
        bool isAny = false;
        for (const ServiceConsent& service : _answer.services) {
            if (!Covers(purpose, service.templateId)) continue;
            // One refused service turns the whole purpose off: two networks allowed and
            // attribution refused reads as off.
            if (!service.status) return false;
            isAny = true;
        }
        // A purpose that covers no service in the answer reads as off, not as on by default.
        return isAny;
    }
    return false;
}

void ConsentBanner::Dismiss(ConsentInteraction interaction) {
    // The answer goes out once, even when a second press lands in the same frame.
    auto onDismiss = std::exchange(_onDismiss, nullptr);
    // The answer is copied out of the banner before Destroy, so the callback doesn't depend on the
    // banner's lifetime.
    ConsentAnswer answer = _answer;
    answer.interaction = interaction;
    Object().Destroy();
    // The callback runs last, when this banner is already marked for destruction, so a callback
    // that calls Show starts a new one without meeting this one.
    if (onDismiss) onDismiss(answer);
}

}  // namespace platform
