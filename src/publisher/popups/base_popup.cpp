#include "publisher/popups/base_popup.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_style_applier.h"

#include <algorithm>

namespace publisher {
namespace {

constexpr float OpenSeconds = 0.25f;  ///< Real seconds of the spring open.
constexpr float RowGap = 28;

RectNode& TopRow(GameObject& object, float width, float height) {
    auto& node = *object.Get<RectNode>();
    node.anchorMin = node.anchorMax = {0.5f, 1};
    node.pivot = {0.5f, 1};
    node.size = {width, height};
    return node;
}

}  // namespace

BasePopup::~BasePopup() {
    EndLifetime();
}

void BasePopup::Log(std::string_view message) const {
    TundrelLog::Log(LogTag(), message);
}

void BasePopup::LogError(std::string_view message) const {
    TundrelLog::LogError(LogTag(), message);
}

std::function<void()> BasePopup::Guarded(std::function<void()> action) {
    Ref<BasePopup> self(this);
    return [self, action = std::move(action)] {
        // A click that arrives after the popup was closed, or a second one in the same frame, runs nothing.
        if (!self || self->Object().IsAwaitingDestruction()) return;
        action();
    };
}

bool BasePopup::CurrentIsThis() const {
    const TundrelPopupManager* manager = TundrelPopupManager::Existing();
    return manager && manager->CurrentPopup() == this;
}

void BasePopup::Close() {
    Log("Closing");
    // A popup that another has replaced is gone already: closing must not take its successor.
    if (CurrentIsThis()) TundrelPopupManager::Instance().CloseCurrentPopup();
}

void BasePopup::ApplyStyle(PopupType popupType) {
    PopupStyleApplier::ApplyToBasePopup(popupType, popupBackgroundImage.Get(), buttonAreaImage.Get(), buttonImage.Get(),
                                        titleBackgroundImage.Get(), titleTexts, dividers);
}

void BasePopup::SetTitle(const std::string& title) {
    for (const Ref<Text>& text : titleTexts)
        if (text) text->text = title;
    for (Row& row : rows)
        if (!titleTexts.empty() && titleTexts.front() && titleTexts.front()->Object().IsDescendantOf(*row.object))
            row.object->SetActive(!title.empty());
}

void BasePopup::SetContent(const std::string& markup) {
    if (!contentText) {
        LogError("contentText is null!");
        return;
    }
    contentText->text = markup;
}

void BasePopup::Arrange(float maxHeight) {
    if (!panel) return;
    const float width = panel->size.x - 2 * popup_kit::Inset;
    float fixed = 2 * popup_kit::Inset;
    Row* body = nullptr;
    int shown = 0;
    for (Row& row : rows) {
        if (!row.object || !row.object->IsActiveSelf()) continue;
        ++shown;
        if (row.isBody) {
            body = &row;
            continue;
        }
        fixed += row.height;
    }
    fixed += RowGap * static_cast<float>(std::max(shown - 1, 0));
    if (body) {
        const float wanted = contentText ? contentText->PreferredSize(width - 20).y + 20 : 0;
        body->height = std::clamp(wanted, 80.0f, std::max(maxHeight - fixed, 80.0f));
        if (scrollContent) scrollContent->size = {0, std::max(wanted, body->height)};
    }
    float y = -popup_kit::Inset;
    for (Row& row : rows) {
        if (!row.object || !row.object->IsActiveSelf()) continue;
        TopRow(*row.object, width, row.height).position = {0, y};
        y -= row.height + RowGap;
    }
    panel->size.y = fixed + (body ? body->height : 0);
}

void BasePopup::OnUpdate() {
    if (!panel || _openSeconds >= OpenSeconds) return;
    _openSeconds = std::min(_openSeconds + Time::RealDelta(), OpenSeconds);
    panel->Object().SetLocalScale(0.6f + 0.4f * EaseValue(Ease::OutBack, _openSeconds / OpenSeconds));
}

void LinkClickHandler::Initialize(Ref<Text> targetText, std::function<void(const std::string&)> onLinkClicked) {
    text = std::move(targetText);
    OnLinkClicked = std::move(onLinkClicked);
    if (text) text->raycastTarget = true;
}

void LinkClickHandler::OnPointerClick(const PointerEvent& event) {
    if (!text) return;
    if (const auto link = text->LinkAt(event.position); link && !link->empty() && OnLinkClicked) OnLinkClicked(*link);
}

namespace popup_kit {
namespace {

constexpr Color PanelColor = Color::Hex(0xFFF7E8);
constexpr Color Ink = Color::Hex(0x3B2A5A);
constexpr Color TitleBand = Color::Hex(0x7B5CFA);
constexpr Color Green = Color::Hex(0x4CD964);
constexpr Color GreenLip = Color::Hex(0x2E9E48);
constexpr Color Grey = Color::Hex(0xB9B1C9);
constexpr Color GreyLip = Color::Hex(0x8D84A0);
constexpr float ButtonHeight = 150;

GameObject& Shape(GameObject& parent, std::string name, Color color, float radius, bool takesTouches = false) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>();
    auto& image = object.Add<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    image.raycastTarget = takesTouches;
    return object;
}

Text& Label(GameObject& parent, float size, Color color, float outline = 0) {
    GameObject& object = parent.AddChild("label");
    object.Add<RectNode>().Stretch();
    auto& label = object.Add<Text>();
    label.fontSize = size;
    label.color = color;
    label.outlineWidth = outline;
    label.outlineColor = Ink;
    return label;
}

GameObject& Row(BasePopup& popup, std::string name, float height, bool isBody = false) {
    GameObject& object = popup.panel->Object().AddChild(std::move(name));
    object.Add<RectNode>();
    popup.rows.push_back({Ref<GameObject>(object), height, isBody});
    return object;
}

}  // namespace

BasePopup& BuildFrame(GameObject& root, BasePopup& popup) {
    root.Add<RectNode>().Stretch();
    // The panel itself is a bare rectangle: its shadow and face are its first children, so that they draw under
    // the rows and spring open with them.
    GameObject& panelObject = root.AddChild("panel");
    auto& panelNode = panelObject.Add<RectNode>();
    panelNode.Anchor({0.5f, 0.5f}, {PanelWidth, 900});
    panelObject.Add<UiImage>().color = Transparent;
    GameObject& shadow = Shape(panelObject, "shadow", Color::Hex(0x1A1030, 0.35f), 64);
    shadow.Get<RectNode>()->Stretch(-16, -34, -16, -6);
    shadow.Get<UiImage>()->softness = 36;
    GameObject& face = Shape(panelObject, "face", PanelColor, 56, true);
    face.Get<RectNode>()->Stretch();
    auto& background = *face.Get<UiImage>();
    background.outlineWidth = 8;
    background.outlineColor = Ink;
    popup.panel = panelNode;
    popup.popupBackgroundImage = background;

    GameObject& title = Row(popup, "title", 150);
    GameObject& band = Shape(title, "title band", TitleBand, 40);
    band.Get<RectNode>()->Stretch();
    popup.titleBackgroundImage = *band.Get<UiImage>();
    Text& heading = Label(band, 72, White, 6);
    heading.shrinkToFit = true;
    heading.minFontSize = 36;
    heading.Object().Get<RectNode>()->Stretch(30, 0, 30, 0);
    popup.titleTexts.push_back(heading);

    GameObject& viewport = Row(popup, "body", 400, true);
    auto& viewportNode = *viewport.Get<RectNode>();
    viewport.Add<UiImage>().color = Transparent;
    viewport.Add<Clip>();
    GameObject& content = viewport.AddChild("content");
    auto& contentNode = content.Add<RectNode>();
    contentNode.anchorMin = {0, 1};
    contentNode.anchorMax = {1, 1};
    contentNode.pivot = {0.5f, 1};
    contentNode.size = {0, 400};
    Text& body = Label(content, 44, Ink);
    body.font = &Font::Plain();
    body.horizontal = HorizontalAlign::Center;
    body.vertical = VerticalAlign::Top;
    body.lineSpacing = 1.15f;
    body.Object().Get<RectNode>()->Stretch(10, 10, 10, 10);
    auto& scroll = viewport.Add<ScrollView>();
    scroll.viewport = viewportNode;
    scroll.content = contentNode;
    popup.scrollViewport = viewportNode;
    popup.scrollContent = contentNode;
    popup.contentText = body;
    return popup;
}

Button& AddButton(BasePopup& popup, std::string name, ButtonLook look) {
    GameObject& object = Row(popup, std::move(name), look == ButtonLook::Quiet ? 110 : ButtonHeight);
    object.Add<UiImage>().color = Transparent;
    const bool isPrimary = look == ButtonLook::Primary;
    if (look == ButtonLook::Quiet) {
        Text& label = Label(object, 44, Ink);
        label.font = &Font::Plain();
        auto& button = object.Add<Button>();
        return button;
    }
    GameObject& lip = Shape(object, "lip", isPrimary ? GreenLip : GreyLip, 40);
    lip.Get<RectNode>()->Stretch(60, 0, 60, 14);
    GameObject& face = Shape(object, "face", isPrimary ? Green : Grey, 40);
    face.Get<RectNode>()->Stretch(60, 14, 60, 0);
    Text& label = Label(face, 60, White, 5);
    label.shrinkToFit = true;
    label.Object().Get<RectNode>()->Stretch(24, 0, 24, 0);
    auto& button = object.Add<Button>();
    button.face = *face.Get<RectNode>();
    button.faceDrop = 10;
    if (isPrimary && !popup.buttonImage) popup.buttonImage = *face.Get<UiImage>();
    return button;
}

Toggle& AddCheckbox(BasePopup& popup, std::string name, std::string label) {
    GameObject& row = Row(popup, name + " row", 110);
    GameObject& box = Shape(row, std::move(name), White, 18, true);
    box.Get<RectNode>()->Anchor({0, 0.5f}, {90, 90}, {20, 0});
    box.Get<UiImage>()->outlineWidth = 6;
    box.Get<UiImage>()->outlineColor = Ink;
    GameObject& tick = Shape(box, "tick", Green, 12);
    tick.Get<RectNode>()->Stretch(16, 16, 16, 16);
    auto& toggle = box.Add<Toggle>();
    toggle.onMark = tick;
    Text& text = Label(row, 42, Ink);
    text.font = &Font::Plain();
    text.text = std::move(label);
    text.horizontal = HorizontalAlign::Left;
    text.shrinkToFit = true;
    text.Object().Get<RectNode>()->Stretch(140, 0, 10, 0);
    return toggle;
}

Text& AddNote(BasePopup& popup, std::string name) {
    GameObject& row = Row(popup, std::move(name), 120);
    Text& text = Label(row, 42, Color::Hex(0xE0483E));
    text.shrinkToFit = true;
    return text;
}

Text* LabelOf(Button& button) {
    return button.Object().GetInChildren<Text>(Include::Inactive);
}

void SetLabel(Button* button, const std::string& label) {
    if (!button) return;
    if (Text* text = LabelOf(*button)) text->text = label;
}

bool Bind(Button* button, Lifetime owner, std::function<void()> handler) {
    if (!button) return false;
    button->OnClick.Clear();
    button->OnClick.Subscribe(owner, [handler = std::move(handler)] { handler(); });
    return true;
}

}  // namespace popup_kit

}  // namespace publisher
