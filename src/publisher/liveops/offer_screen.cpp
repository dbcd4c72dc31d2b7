#include "publisher/liveops/offer_screen.h"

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
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace publisher {
namespace {

constexpr std::string_view Tag = "OFFERUI";

std::string FieldOf(const Offer& offer, const std::string& componentName) {
    const std::string key = offer.offer_name + "_" + componentName;
    for (const Pair& pair : offer.template_fields)
        if (pair.key && *pair.key == key) return pair.value.value_or("");
    throw std::runtime_error("Dynamic field is missing: " + componentName);
}

const PurchaseOption* OptionNamed(const std::vector<PurchaseOption>& options, std::string_view name) {
    for (const PurchaseOption& option : options)
        if (option.name == name) return &option;
    return nullptr;
}

/// The option's cost, or its number of advertisements.
std::string PriceOf(const PurchaseOption& option) {
    const std::string type = ToLower(option.type);
    int value = 0;
    const bool hasValue =
        !option.value.empty() &&
        std::from_chars(option.value.data(), option.value.data() + option.value.size(), value).ec == std::errc();
    if (type == "soft_currency" || type == "hard_currency") {
        if (!hasValue) throw std::runtime_error(option.name + " has no cost.");
        return std::to_string(value);
    }
    if (type == "rewarded") {
        if (!hasValue) throw std::runtime_error(option.name + " has no RewardedAdCount.");
        return std::to_string(value);
    }
    throw std::runtime_error("Purchase option type is undefined: " + option.type);
}

/// Its centre from the container's centre, y up.
Vec2 Placed(const ComponentData& component, const ContainerData& container) {
    return {component.x + component.width / 2 - container.width / 2,
            container.height / 2 - (component.y + component.height / 2)};
}

std::shared_ptr<const Texture> CachedTexture(const std::string& url) {
    const Path path = Utils::GetSubdirectoryPath() / Utils::GetFileNameFromUrl(url);
    if (url.empty() || !std::filesystem::exists(path)) throw std::runtime_error("Image is not cached: " + url);
    return std::make_shared<Texture>(LoadImage(path), TextureOptions{TextureFilter::Linear, TextureWrap::Clamp});
}

GameObject& Piece(GameObject& container, std::string name, const ComponentData& component, const ContainerData& box,
                  Vec2 size) {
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

}  // namespace

Color ColorConverter::Read(const Json& value) {
    if (!value.is_string()) return Color{0, 0, 0, 0};
    std::string digits(Trim(value.get<std::string>()));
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

void OfferUIManager::OnCreate() {
    Tundrel::OnDismissOfferUI().Subscribe(this, [this] { Dismiss(); });
    Tundrel::OnOfferClosed().Subscribe(this, [this] { EnablePurchaseButtons(); });
}

OfferUIManager::~OfferUIManager() {
    EndLifetime();
    if (_dynamicCanvas) _dynamicCanvas->Destroy();
}

bool OfferUIManager::Show(const Offer& offer, const std::vector<PurchaseOption>& options, IOfferListener* listener) {
    if (_dynamicCanvas) {
        TundrelLog::Log(Tag, "There is already a shown offer!");
        return false;
    }
    _currentPurchaseOptions.clear();
    _currentPurchaseButtons.clear();
    _shownNames.clear();
    _offer = offer;
    _listener = listener;
    try {
        Build(offer, options);
    } catch (const std::exception& error) {
        Params params = Params::New()
                            .Set("trigger_point", offer.offer_name)
                            .Set("error", "UI Couldn't be shown in trigger point: " + offer.offer_name +
                                              " Reason: " + error.what());
        Tundrel::Event("offerui_not_shown", -1, &params);
        if (_dynamicCanvas) _dynamicCanvas->Destroy();
        _dynamicCanvas = nullptr;
        return false;
    }
    if (_listener) _listener->OnLiveOpsOfferShown(_currentPurchaseOptions);
    Send("tundrel_offer_shown", "");
    return true;
}

void OfferUIManager::Build(const Offer& offer, const std::vector<PurchaseOption>& options) {
    const ContainerData& box = offer.template_.container;
    if (!(box.width > 0) || !(box.height > 0)) throw std::runtime_error("The container has no size");
    GameObject& canvas = Kit::Canvas("DynamicCanvas", SortOrder);
    canvas.KeepAcrossLoads();
    canvas.Get<engine::Canvas>()->referenceResolution = {box.width, box.height};
    _dynamicCanvas = canvas;
    // Touches stop here, whatever the template covers.
    GameObject& blocking = Kit::Shape(canvas, "BlockingPanel", Transparent);
    blocking.Get<RectNode>()->Stretch();
    GameObject& container = canvas.AddChild("UIContainer");
    container.Add<RectNode>().Anchor({0.5f, 0.5f}, {box.width, box.height});
    for (const ComponentData& component : offer.template_.components) {
        if (component.type == "image")
            AddImage(component, container);
        else if (component.type == "button")
            AddButton(component, container, offer, options);
        else if (component.type == "text")
            AddText(component, container, offer, options);
    }
}

void OfferUIManager::AddImage(const ComponentData& component, GameObject& container) {
    auto texture = CachedTexture(component.url);
    const Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    GameObject& object = Piece(container, "DynamicImage", component, _offer.template_.container, size);
    auto& image = object.Add<UiImage>();
    image.sprite = Sprite::Of(std::move(texture));
    image.raycastTarget = false;
}

void OfferUIManager::AddButton(const ComponentData& component, GameObject& container, const Offer& offer,
                               const std::vector<PurchaseOption>& options) {
    GameObject& object = Piece(container, "offer_" + (component.action.empty() ? component.name : component.action),
                               component, offer.template_.container, {component.width, component.height});
    object.Add<UiImage>().sprite = Sprite::Of(CachedTexture(component.url));
    auto& button = object.Add<Button>();
    if (component.action == "purchase") {
        _currentPurchaseButtons.push_back(Ref<Button>(button));
        const std::string name = component.name;
        button.OnClick.Subscribe(this, [this, name, options] {
            for (const Ref<Button>& purchase : _currentPurchaseButtons)
                if (purchase) purchase->interactable = false;
            std::string field;
            try {
                field = FieldOf(_offer, name);
            } catch (const std::exception&) {
                return;
            }
            if (const PurchaseOption* option = OptionNamed(options, field); option && _listener)
                _listener->OnLiveOpsOfferPurchaseRequested(*option);
        });
    } else if (component.action == "close") {
        button.OnClick.Subscribe(this, [this] {
            if (_listener) _listener->OnLiveOpsOfferDismissed(_currentPurchaseOptions);
            Dismiss();
        });
    }
}

void OfferUIManager::AddText(const ComponentData& component, GameObject& container, const Offer& offer,
                             const std::vector<PurchaseOption>& options) {
    std::string content = component.characters;
    const std::string field = FieldOf(offer, component.name);
    if (component.name.find("@price") != std::string::npos) {
        const PurchaseOption* option = OptionNamed(options, field);
        if (!option) throw std::runtime_error("Purchase option is missing: " + field);
        content = PriceOf(*option);
        _shownNames += (_shownNames.empty() ? "" : ", ") + option->name;
        _currentPurchaseOptions.push_back(*option);
    } else if (!field.empty()) {
        content = field;
    }
    content = ReplaceAll(content, "\\n", "\n");
    // The box at its size before turning.
    ComponentData box = component;
    box.x += (component.width - component.real_w) / 2;
    box.y += (component.height - component.real_h) / 2;
    box.width = component.real_w;
    box.height = component.real_h;
    GameObject& object = Piece(container, "DynamicText", box, offer.template_.container, {box.width, box.height});
    auto& text = object.Add<Text>();
    text.text = content;
    text.richText = false;
    const auto font = FontTable().find(component.font_post_script_name);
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
    if (std::abs(component.rotation) > 0.001f)
        object.SetLocalEulerAngles({0, 0, -component.rotation * 180.0f / 3.14159265f});
}

void OfferUIManager::EnablePurchaseButtons() {
    for (const Ref<Button>& purchase : _currentPurchaseButtons)
        if (purchase) purchase->interactable = true;
}

void OfferUIManager::Dismiss() {
    if (!_dynamicCanvas) return TundrelLog::LogError(Tag, "No canvas to destroy.");
    Send("tundrel_offer_closed", "closed");
    _dynamicCanvas->Destroy();
    _dynamicCanvas = nullptr;
}

void OfferUIManager::Send(std::string_view type, const std::string& closeReason) {
    Params params = Params::New()
                        .Set("userSegment", _offer.segment)
                        .Set("iapItemName", _shownNames)
                        .Set("offerName", _offer.offer_name)
                        .Set("closeReason", closeReason);
    Tundrel::Event(std::string(type), -1, &params);
}

}  // namespace publisher
