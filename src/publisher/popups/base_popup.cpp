/*
 * Holds the panel, rows and buttons that the popup kinds share, and stacks them in a column.
 * BuildFrame must run first, since it makes the panel to which AddButton, AddCheckbox and AddNote
 * add rows. A popup then fills in its texts, applies its style and hides what it does not need;
 * Arrange belongs after all that, because it measures the shown rows once and does not follow
 * later changes. Click handlers go through Bind, which replaces the previous one, and Guarded,
 * which drops clicks on a closed popup. OnUpdate plays the opening spring.
 */
#include "publisher/popups/base_popup.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/popups/popup_game_image_loader.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_style_applier.h"

#include <algorithm>

namespace publisher {
namespace {

constexpr float OpenSeconds = 0.25f;  ///< Real seconds of the spring open.
constexpr float RowGap = 28;
constexpr float TitleHeight = 150;
constexpr float GameImageHeight = 340;
constexpr float ButtonHeight = 150;
constexpr float QuietHeight = 110;
constexpr float ButtonInset = 60;  ///< On each side of a button, inside the panel's inset.
constexpr float BodyPadding = 10;

// Pins a row to the top centre of its parent, so a position of {0, y} with a negative y hangs it
// that far below the top edge. The object must already have a RectNode.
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

// The action usually captures a raw `this`; the Ref held beside it is tested first, so the action
// runs only while the popup still exists.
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
    // Without a manager no popup is current.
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
    PopupGameImageLoader::SetupGameImage(gameImage.Get(), popupType);
}

void BasePopup::SetTitle(const std::string& title) {
    for (const Ref<Text>& text : titleTexts)
        if (text) text->text = title;
    // Hides the row that holds the first title text when the title is empty. The rows below move
    // up only at the next Arrange.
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

namespace {

/// A row takes room while it is shown and holds something shown: a row whose only button is hidden leaves no gap.
bool TakesRoom(const BasePopup::Row& row) {
    if (!row.object || !row.object->IsActiveSelf()) return false;
    const auto children = row.object->Children();
    // A row without children counts by itself. Otherwise one active child is enough.
    return children.empty() ||
           std::ranges::any_of(children, [](const GameObject* child) { return child->IsActiveSelf(); });
}

}  // namespace

// Sizes the panel to its rows, and only the body gives way when height runs short. The first pass
// adds up the rows of fixed height, the body then gets what is left, and the second pass places
// the rows from the top down.
void BasePopup::Arrange(float maxHeight) {
    if (!panel) return;
    const float width = panel->size.x - 2 * Inset;
    float fixed = 2 * Inset;
    Row* body = nullptr;
    int shown = 0;
    for (Row& row : rows) {
        if (!TakesRoom(row)) continue;
        // The body counts here too, since it needs a gap like any other row, but its height is
        // settled later.
        ++shown;
        if (row.isBody) {
            body = &row;
            continue;
        }
        fixed += row.height;
    }
    // Gaps lie between rows: four shown rows need three, 84 units. The max keeps an empty panel
    // from getting a negative gap.
    fixed += RowGap * static_cast<float>(std::max(shown - 1, 0));
    if (body) {
        const float wanted = contentText ? contentText->PreferredSize(width - 2 * BodyPadding).y + 2 * BodyPadding : 0;
        // With maxHeight 1000 and 700 fixed, a text wanting 500 gets 300 and scrolls. With 950
        // fixed it still gets 80, so the panel ends at 1030, over the limit. The inner max also
        // keeps the upper bound from falling below the lower one, which std::clamp requires.
        body->height = std::clamp(wanted, 80.0f, std::max(maxHeight - fixed, 80.0f));
        // The scrolled row keeps the text's full height, and is never shorter than the visible
        // body.
        if (contentRow) contentRow->size.y = std::max(wanted, body->height);
    }
    float y = -Inset;
    for (Row& row : rows) {
        // The same test as in the first pass, so that the rows placed are the rows measured.
        if (!TakesRoom(row)) continue;
        TopRow(*row.object, width, row.height).position = {0, y};
        y -= row.height + RowGap;
    }
    panel->size.y = fixed + (body ? body->height : 0);
}

void BasePopup::OnUpdate() {
    if (!panel || _openSeconds >= OpenSeconds) return;
    // Real time, so the spring does not depend on game time. The cap makes the last step land
    // exactly on the end of the curve, where the scale is 0.6 + 0.4 * 1 = 1; after that the early
    // return leaves the scale alone.
    _openSeconds = std::min(_openSeconds + Time::RealDelta(), OpenSeconds);
    panel->Object().SetLocalScale(0.6f + 0.4f * EaseValue(Ease::OutBack, _openSeconds / OpenSeconds));
}

namespace {

// Needs the panel to exist. The order of calls fixes the order of rows, and the height given for a
// body is only a start that Arrange replaces.
GameObject& AddRow(BasePopup& popup, std::string name, float height, bool isBody = false) {
    GameObject& object = popup.panel->Object().AddChild(std::move(name));
    object.Add<RectNode>();
    popup.rows.push_back({Ref<GameObject>(object), height, isBody});
    return object;
}

}  // namespace

void BasePopup::BuildFrame(GameObject& root) {
    const KitStyle& style = KitStyle::Current();
    root.Add<RectNode>().Stretch();
    GameObject& face = Kit::Panel(root, "panel", {0.5f, 0.5f}, {PanelWidth, 900});
    // Kit::Panel hands back the face; its parent is the node that Arrange resizes and OnUpdate
    // scales.
    panel = *face.Parent()->Get<RectNode>();
    popupBackgroundImage = *face.Get<UiImage>();

    GameObject& title = AddRow(*this, "title", TitleHeight);
    GameObject& band = Kit::Shape(title, "title band", style.secondary, style.buttonRadius);
    band.Get<RectNode>()->Stretch();
    // The band is decoration and must not catch taps.
    band.Get<UiImage>()->raycastTarget = false;
    titleBackgroundImage = *band.Get<UiImage>();
    GameObject& heading = band.AddChild("heading");
    heading.Add<RectNode>().Stretch(30, 0, 30, 0);
    Text& titleText = Kit::Label(heading, "", style.titleSize * 0.75f, White, style.outlineWidth * 0.75f);
    titleText.minFontSize = 36;
    titleTexts.push_back(titleText);

    // Hidden, and so taking no room, until the popup kind has a picture.
    GameObject& picture = AddRow(*this, "game image row", GameImageHeight).AddChild("game image");
    picture.Add<RectNode>().Stretch();
    auto& image = picture.Add<UiImage>();
    image.raycastTarget = false;
    picture.SetActive(false);
    gameImage = image;

    GameObject& body = AddRow(*this, "body", 400, true);
    ScrollView& scroll = Kit::ScrollList(body, "scroll", true, 0);
    GameObject& row = scroll.content->Object().AddChild("text");
    row.Add<RectNode>().size = {0, 400};
    GameObject& padded = row.AddChild("padded");
    // The same padding that Arrange takes off the width and adds to the height when it measures
    // the text.
    padded.Add<RectNode>().Stretch(BodyPadding, BodyPadding, BodyPadding, BodyPadding);
    Text& words = Kit::Label(padded, "", style.bodySize * 0.92f, style.ink, 0, true);
    // A long text keeps its size and scrolls, where shrinking would defeat the measured height.
    words.shrinkToFit = false;
    words.vertical = VerticalAlign::Top;
    words.lineSpacing = 1.15f;
    scrollViewport = *scroll.Object().Get<RectNode>();
    scrollContent = scroll.content;
    contentRow = *row.Get<RectNode>();
    contentText = words;
}

Button& BasePopup::AddButton(std::string name, ButtonLook look) {
    const KitStyle& style = KitStyle::Current();
    const float width = PanelWidth - 2 * Inset - 2 * ButtonInset;
    if (look == ButtonLook::Quiet) {
        GameObject& row = AddRow(*this, name + " row", QuietHeight);
        GameObject& object = row.AddChild(std::move(name));
        object.Add<RectNode>().Anchor({0.5f, 0.5f}, {width, QuietHeight});
        // Draws nothing, but gives the button an area as large as its row; the label is taken out
        // of hit testing below.
        object.Add<UiImage>().color = Transparent;
        Text& label = Kit::Label(object, "", style.bodySize * 0.92f, style.ink, 0, true);
        label.raycastTarget = false;
        return object.Add<Button>();
    }
    // The row's name is built before `name` is moved into the button. The extra height makes room
    // for the button's lip.
    GameObject& row = AddRow(*this, name + " row", ButtonHeight + style.lipHeight);
    Button& button = Kit::ChunkyButton(row, std::move(name), "", {0.5f, 0.5f}, {width, ButtonHeight}, {0, 0},
                                       look == ButtonLook::Primary ? KitTone::Primary : KitTone::Plain);
    // Only the first primary button's face is kept, and ApplyStyle passes that one on for styling.
    if (look == ButtonLook::Primary && !buttonImage) buttonImage = *button.face->Object().Get<UiImage>();
    return button;
}

Toggle& BasePopup::AddCheckbox(std::string name, std::string label) {
    const KitStyle& style = KitStyle::Current();
    GameObject& row = AddRow(*this, name + " row", 120);
    Toggle& toggle = Kit::Switch(row, std::move(name), {0, 0.5f}, {20, 0});
    GameObject& caption = row.AddChild("caption");
    caption.Add<RectNode>().Stretch(220, 0, 10, 0);
    Kit::Label(caption, std::move(label), style.bodySize * 0.88f, style.ink, 0, true).horizontal =
        HorizontalAlign::Left;
    return toggle;
}

Text& BasePopup::AddNote(std::string name) {
    const KitStyle& style = KitStyle::Current();
    GameObject& row = AddRow(*this, std::move(name), 120);
    return Kit::Label(row, "", style.bodySize * 0.88f, style.danger);
}

Text* BasePopup::LabelOf(Button& button) {
    // Inactive objects are searched too, so a hidden button can be labelled before it is shown.
    return button.Object().GetInChildren<Text>(Include::Inactive);
}

void BasePopup::SetLabel(Button* button, const std::string& label) {
    if (!button) return;
    if (Text* text = LabelOf(*button)) text->text = label;
}

bool BasePopup::Bind(Button* button, Lifetime owner, std::function<void()> handler) {
    if (!button) return false;
    // Drops earlier handlers, so binding again replaces the action and one click does not run two.
    button->OnClick.Clear();
    button->OnClick.Subscribe(owner, [handler = std::move(handler)] { handler(); });
    return true;
}

}  // namespace publisher
