/*
 * Builds an offer's screen from the template kept in `OfferAssetManager`, and also defines how
 * purchase options and template colours are parsed. The fetched event leads to `Show`, which
 * clears the last offer's lists and has `Build` create a canvas with an object for each image,
 * button and text piece. Helpers report unusable data by throwing and `Show` catches it, so one
 * bad piece drops the whole screen. `_dynamicCanvas` marks whether an offer is on screen until
 * `Dismiss` clears it. A purchase click locks the purchase buttons, and the offer-closed event
 * releases them.
 */
#include "publisher/liveops/offer_screen.h"

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/liveops/offer_asset_manager.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace publisher {
namespace {

constexpr std::string_view Tag = "OFFERUI";

// The first match wins when names repeat. The result points into `options`, so it holds only while
// that vector is unchanged; null means no option has the name.
const PurchaseOption* OptionNamed(const std::vector<PurchaseOption>& options, std::string_view name) {
    for (const PurchaseOption& option : options)
        if (option.name == name) return &option;
    return nullptr;
}

/// The option's cost, or its number of advertisements.
std::string PriceOf(const PurchaseOption& option) {
    switch (option.Type()) {
    case PurchaseType::SoftCurrency:
    case PurchaseType::HardCurrency:
        if (const auto cost = option.Amount()) return std::to_string(*cost);
        throw std::runtime_error(option.name + " has no cost.");
    case PurchaseType::Rewarded:
        if (const auto count = option.Amount()) return std::to_string(*count);
        throw std::runtime_error(option.name + " has no RewardedAdCount.");
    case PurchaseType::Unknown: break;
    }
    // Reached for an unknown type only, as the other cases return or throw.
    throw std::runtime_error("Purchase option type is undefined: " + option.type);
}

/// Its centre from the container's centre, y up.
Vec2 Placed(const ComponentData& component, const ContainerData& container) {
    // In a 1000 by 2000 container, a 300 by 400 piece at (100, 200) has its centre at (250, 400)
    // from the top left, which becomes (-250, 600).
    return {component.x + component.width / 2 - container.width / 2,
            container.height / 2 - (component.y + component.height / 2)};
}

std::shared_ptr<const Texture> CachedTexture(const std::string& url) {
    const Path path = Utils::GetSubdirectoryPath() / Utils::GetFileNameFromUrl(url);
    // Nothing is downloaded here: the file must already be in the cache folder, or the exception
    // ends the build of the screen.
    if (url.empty() || !std::filesystem::exists(path)) throw std::runtime_error("Image is not cached: " + url);
    return std::make_shared<Texture>(LoadImage(path), TextureOptions{TextureFilter::Linear, TextureWrap::Clamp});
}

GameObject& Piece(GameObject& container, std::string name, const ComponentData& component, const ContainerData& box,
                  Vec2 size) {
    // The negated comparisons reject NaN as well as zero and negative sizes.
    if (!(size.x > 0) || !(size.y > 0)) throw std::runtime_error("Component has no size: " + component.name);
    GameObject& object = container.AddChild(std::move(name));
    object.Add<RectNode>().Anchor({0.5f, 0.5f}, size, Placed(component, box));
    return object;
}

HorizontalAlign Horizontal(std::string_view text) {
    if (text == "CENTER") return HorizontalAlign::Center;
    if (text == "RIGHT") return HorizontalAlign::Right;
    return HorizontalAlign::Left;
}

VerticalAlign Vertical(std::string_view text) {
    if (text == "CENTER") return VerticalAlign::Middle;
    if (text == "BOTTOM") return VerticalAlign::Bottom;
    return VerticalAlign::Top;
}

/// Whether the pieces reach from the template's left edge to its right edge.
bool SpansWidth(const OfferUIData& layout) {
    if (layout.components.empty()) return false;
    float left = layout.components.front().x, right = left + layout.components.front().width;
    for (const ComponentData& component : layout.components) {
        left = std::min(left, component.x);
        right = std::max(right, component.x + component.width);
    }
    // The tolerance is relative: a right edge may miss a width of 1080 by about 0.001, but against
    // 0 there is no slack, so the left edge has to be 0 itself.
    const auto same = [](float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); };
    return same(left, 0) && same(right, layout.container.width);
}

}  // namespace

PurchaseType PurchaseOption::Type() const {
    const std::string lower = ToLower(type);
    if (lower == "soft_currency") return PurchaseType::SoftCurrency;
    if (lower == "hard_currency") return PurchaseType::HardCurrency;
    if (lower == "rewarded") return PurchaseType::Rewarded;
    return PurchaseType::Unknown;
}

std::optional<int> PurchaseOption::Amount() const {
    if (Type() == PurchaseType::Unknown) return std::nullopt;
    int amount = 0;
    const char* end = value.data() + value.size();
    const auto [next, error] = std::from_chars(value.data(), end, amount);
    // The whole text must be one number that fits an int: "12" gives 12, while "12.5", "12 " and
    // an overflowing value give none. A minus sign is accepted, so the result can be negative.
    if (value.empty() || error != std::errc() || next != end) return std::nullopt;
    return amount;
}

Color ColorConverter::Read(const Json& value) {
    if (value.is_null()) return Color{0, 0, 0, 0};
    if (!value.is_string()) {
        TundrelLog::LogError("COLOR_CONVERTER",
                             std::string("Failed to parse color: a ") + value.type_name() + " is not a colour text");
        return Color{0, 0, 0, 0};
    }
    std::string digits(Trim(value.get<std::string>()));
    // Short forms double each digit and a missing alpha becomes opaque: "F80" turns into "FF8800"
    // and then "FF8800FF".
    if (digits.size() == 3 || digits.size() == 4) {
        std::string doubled;
        for (char digit : digits) doubled += std::string(2, digit);
        digits = doubled;
    }
    if (digits.size() == 6) digits += "FF";
    return Color::Parse("#" + digits).value_or(Color{0, 0, 0, 0});
}

const std::map<std::string, std::string, std::less<>>& OfferUIManager::FontTable() {
    static const std::map<std::string, std::string, std::less<>> fonts = {
        {"TUNDREL DEFAULT", "heavy"},   {"LeagueSpartan-Bold", "heavy"}, {"LeagueSpartan-Black", "heavy"},
        {"Quicksand-Regular", "plain"}, {"Quicksand-Medium", "plain"},   {"Quicksand-Bold", "plain"},
    };
    return fonts;
}

void OfferUIManager::OnEnable() {
    _fetched = TundrelCore::onOfferUIFetched().Subscribe(this, [this] { Show(); });
    _dismissed = Tundrel::OnDismissOfferUI().Subscribe(this, [this] { Dismiss(); });
    _closed = Tundrel::OnOfferClosed().Subscribe(this, [this] { EnablePurchaseButtons(); });
}

void OfferUIManager::OnDisable() {
    _fetched.Disconnect();
    _dismissed.Disconnect();
    _closed.Disconnect();
}

OfferUIManager::~OfferUIManager() {
    EndLifetime();
    // `Build` keeps the canvas across scene loads, so it is destroyed here explicitly.
    if (_dynamicCanvas) _dynamicCanvas->Destroy();
}

bool OfferUIManager::Show() {
    // Checked before anything is cleared, so a second fetch leaves the options and buttons of the
    // offer on screen intact.
    if (_dynamicCanvas) {
        TundrelLog::Log(Tag, "There is already a shown offer!");
        return false;
    }
    OfferAssetManager& kept = OfferAssetManager::GetInstance();
    _currentPurchaseOptions.clear();
    _currentPurchaseButtons.clear();
    kept.shownOptionNames.clear();
    const std::string& triggerPoint = kept.offerMetaData.trigger_point;
    try {
        if (!kept.currentOfferResponse) throw std::runtime_error("No offer was received");
        Build();
    } catch (const std::exception& error) {
        Params params = Params::New().Set("trigger_point", triggerPoint);
        params.Set("error", "UI Couldn't be shown in trigger point: " + triggerPoint + " Reason: " + error.what());
        Tundrel::Event("offerui_not_shown", -1, &params);
        // `Build` may have thrown halfway, leaving a partly filled canvas. Resetting the reference
        // as well lets the next `Show` pass its first check.
        if (_dynamicCanvas) _dynamicCanvas->Destroy();
        _dynamicCanvas = nullptr;
        return false;
    }
    // Announced only after the build has succeeded, since `AddText` fills the option list on the
    // way.
    Tundrel::TriggerOfferShown(_currentPurchaseOptions);
    Tundrel::OfferShownEvent();
    return true;
}

void OfferUIManager::Build() {
    const OfferUIData& layout = OfferAssetManager::GetInstance().offerUIData;
    const ContainerData& box = layout.container;
    // `FitToWidth` divides by both sides, so neither may be zero.
    if (!(box.width > 0) || !(box.height > 0)) throw std::runtime_error("The container has no size");
    GameObject& canvas = Kit::Canvas("DynamicCanvas", SortOrder);
    canvas.KeepAcrossLoads();
    auto& scaler = *canvas.Get<engine::Canvas>();
    scaler.referenceResolution = {box.width, box.height};
    scaler.match = 1;
    // Stored before any piece is added, so that `Show` can destroy the canvas if a later piece
    // throws.
    _dynamicCanvas = canvas;
    // Touches stop here, whatever the template covers.
    GameObject& blocking = Kit::Shape(canvas, "BlockingPanel", Transparent);
    blocking.Get<RectNode>()->Stretch();
    GameObject& container = canvas.AddChild("UIContainer");
    container.Add<RectNode>().Anchor({0.5f, 0.5f}, {box.width, box.height});
    _uiContainer = container;
    // Types are matched exactly, and a piece of any other type is skipped without an error.
    for (const ComponentData& component : layout.components) {
        if (component.type == "image")
            AddImage(component, layout);
        else if (component.type == "button")
            AddButton(component, layout);
        else if (component.type == "text")
            AddText(component, layout);
    }
}

void OfferUIManager::AddImage(const ComponentData& component, const OfferUIData& layout) {
    auto texture = CachedTexture(component.url);
    // An image takes the size of its texture and only its place from the template; a button takes
    // both from the template.
    const Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    GameObject& object = Piece(*_uiContainer, "DynamicImage", component, layout.container, size);
    auto& image = object.Add<UiImage>();
    image.sprite = Sprite::Of(std::move(texture));
    image.raycastTarget = false;
    // The whole layout is measured, not this image alone, so any piece may supply the left or
    // right edge.
    if (component.name.find("background") != std::string::npos && SpansWidth(layout)) FitToWidth(layout);
}

void OfferUIManager::FitToWidth(const OfferUIData& layout) {
    auto& scaler = *_dynamicCanvas->Get<engine::Canvas>();
    scaler.isConstantPixelSize = true;
    const Vec2 screen = Screen::Size();
    const ContainerData& box = layout.container;
    const float sx = screen.x / box.width;
    // The height follows the width's scale unless it would overflow the screen; then it is
    // squeezed on its own. A 1000 by 2000 box on a 1080 by 1920 screen gets 1.08 across, but 2160
    // is too tall, so 0.96 down.
    const float sy = sx * box.height > screen.y ? screen.y / box.height : sx;
    _uiContainer->SetLocalScale({sx, sy, 1});
}

void OfferUIManager::AddButton(const ComponentData& component, const OfferUIData& layout) {
    // Named for its piece as well, so that two buttons of one offer can be told apart.
    GameObject& object = Piece(*_uiContainer, "DynamicButton_" + component.name, component, layout.container,
                               {component.width, component.height});
    object.Add<UiImage>().sprite = Sprite::Of(CachedTexture(component.url));
    auto& button = object.Add<Button>();
    if (component.action == "purchase") {
        _currentPurchaseButtons.push_back(Ref<Button>(button));
        // The name is captured by value because the click comes after the build, when the kept
        // layout may have been replaced by a newer offer's.
        button.OnClick.Subscribe(this, [this, name = component.name] { OnPurchaseClicked(name); });
    } else if (component.action == "close") {
        button.OnClick.Subscribe(this, [this] {
            // Reported first, while the canvas still exists; `Dismiss` then sends the closed event
            // and destroys it.
            Tundrel::TriggerOfferDismissed(_currentPurchaseOptions);
            Dismiss();
        });
    }
}

void OfferUIManager::OnPurchaseClicked(const std::string& buttonName) {
    // Every purchase button is locked, not just the one clicked, so a second purchase can't be
    // requested until `EnablePurchaseButtons` runs.
    for (const Ref<Button>& purchase : _currentPurchaseButtons)
        if (purchase) purchase->interactable = false;
    const OfferAssetManager& kept = OfferAssetManager::GetInstance();
    // The lookup has two steps: the button's name selects a template field, and the field's text
    // names the purchase option. A field "pack_a" under the button's name requests the option
    // called "pack_a".
    const std::optional<std::string> field = kept.TemplateField(buttonName);
    if (!field) return;
    if (const PurchaseOption* option = OptionNamed(kept.purchaseOptions, *field))
        Tundrel::TriggerOfferPurchaseRequested(*option);
}

void OfferUIManager::AddText(const ComponentData& component, const OfferUIData& layout) {
    OfferAssetManager& kept = OfferAssetManager::GetInstance();
    const std::optional<std::string> field = kept.TemplateField(component.name);
    // A missing field fails the screen, whereas an empty one is allowed and leaves the template's
    // own characters in place.
    if (!field) throw std::runtime_error("Dynamic field is missing: " + component.name);
    std::string content = component.characters;
    // For a price text the field names a purchase option and the option's amount is shown. This is
    // also where the offer's options are collected for the shown and dismissed events, so an offer
    // without such a text reports none.
    if (component.name.find("@price") != std::string::npos) {
        const PurchaseOption* option = OptionNamed(kept.purchaseOptions, *field);
        if (!option) throw std::runtime_error("Purchase option is missing: " + *field);
        content = PriceOf(*option);
        kept.shownOptionNames += (kept.shownOptionNames.empty() ? "" : ", ") + option->name;
        _currentPurchaseOptions.push_back(*option);
    } else if (!field->empty()) {
        content = *field;
    }
    // Turns a backslash followed by "n" in the received text into a real line break.
    content = ReplaceAll(content, "\\n", "\n");
    // The box at its size before turning.
    ComponentData box = component;
    // Keeps the centre while the size changes: x 10 and width 100 with a `real_w` of 60 give x 30,
    // and both boxes centre on 60.
    box.x += (component.width - component.real_w) / 2;
    box.y += (component.height - component.real_h) / 2;
    box.width = component.real_w;
    box.height = component.real_h;
    GameObject& object = Piece(*_uiContainer, "DynamicText", box, layout.container, {box.width, box.height});
    auto& text = object.Add<Text>();
    text.text = content;
    text.richText = false;
    const auto font = FontTable().find(component.font_post_script_name);
    // A font name that is not in the table falls back to the heavy font.
    text.font = font != FontTable().end() && font->second == "plain" ? &Font::Plain() : &Font::Heavy();
    text.fontSize = static_cast<float>(std::clamp(component.font_size, 1, MaxFontSize));
    text.shrinkToFit = true;
    text.minFontSize = 1;
    text.color = ColorConverter::Read(component.fill);
    text.outlineColor = ColorConverter::Read(component.stroke);
    text.outlineWidth = std::clamp(component.stroke_weight, 0.0f, 20.0f);
    text.horizontal = Horizontal(component.text_align_horizontal);
    text.vertical = Vertical(component.text_align_vertical);
    text.raycastTarget = false;
    // The template's y runs downward and the screen's upward, hence the minus sign; 1.5708 radians
    // become about -90 degrees. Tiny angles are left unturned.
    if (std::abs(component.rotation) > 0.001f)
        object.SetLocalEulerAngles({0, 0, -component.rotation * 180.0f / 3.14159265f});
}

void OfferUIManager::EnablePurchaseButtons() {
    // The references are tested because the list outlives the canvas: `Dismiss` doesn't empty it,
    // the next `Show` does.
    for (const Ref<Button>& purchase : _currentPurchaseButtons)
        if (purchase) purchase->interactable = true;
}

void OfferUIManager::Dismiss() {
    if (!_dynamicCanvas) return TundrelLog::LogError(Tag, "No canvas to destroy.");
    Tundrel::OfferClosedEvent("closed");
    _dynamicCanvas->Destroy();
    // Cleared so that the next `Show` can build again and a repeated `Dismiss` logs an error
    // without sending a second closed event.
    _dynamicCanvas = nullptr;
}

}  // namespace publisher
