/*
 * Turns a dialog's kind and its positional texts into a sheet of rows on a canvas of its own, and
 * sends the pressed button's answer back. Show reuses or creates the layer, ContentOf picks title,
 * text and buttons by kind, and Build lays them out from the top and hands the buttons to
 * ChoiceButton. One panel stands at a time, as Build hides the former one first. The panel, the
 * shown kind and the answer function are the state that Show, Hide and the button handlers share.
 */
#include "platform/local/native_dialog_layer.h"
#include "platform/local/native_settings_view.h"

#include "engine/core/immortal.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform {

using namespace engine;

namespace {

constexpr Vec2 Reference{1080, 1920};
// The rows inside are 80 units narrower, 820, which leaves 40 on either side.
constexpr float Width = 900;
constexpr float ButtonHeight = 130;
constexpr float Gap = 24;
constexpr float Top = 50, Bottom = 40;  ///< Canvas units inside the sheet, above the first row and below the last.
constexpr float TitleHeight = 110;
constexpr float NoteHeight = 60;
constexpr float MaxTextHeight = 1100;  ///< Canvas units; longer texts shrink to fit.
constexpr float ScreenMargin = 40;     ///< Canvas units kept clear around the sheet.
constexpr Color Sheet = Color::Hex(0xFAFAFC);
constexpr Color Ink = Color::Hex(0x222233);
constexpr Color Faint = Color::Hex(0x8A8A99);
constexpr Color Entry = Color::Hex(0xEDEFF4);
constexpr Color Accent = Color::Hex(0x3478F6);
constexpr std::string_view AppName = "Tallyball";

Ref<NativeDialogLayer>& TheInstance() {
    return Immortal<Ref<NativeDialogLayer>>();
}

// Reads a text by position. A list shorter than its kind expects gives empty strings, which
// callers treat as a text left out.
std::string At(const ShownDialog& dialog, std::size_t index) {
    return index < dialog.texts.size() ? dialog.texts[index] : std::string();
}

std::string Or(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

Text& Words(GameObject& parent, std::string text, float size, Color color) {
    GameObject& holder = parent.AddChild("text");
    holder.Add<RectNode>().Stretch(30, 0, 30, 0);
    Text& words = Kit::Label(holder, std::move(text), size, color, 0, true);
    words.richText = false;  // the phone shows its texts as they are
    words.minFontSize = 24;
    return words;
}

// A choice that does nothing but close. The "Update" button also has an empty answer, but it does
// not close, so it keeps the filled look.
bool IsQuiet(const DialogChoice& choice) {
    return choice.answer.empty() && choice.closes && !choice.effect;
}

}  // namespace

NativeDialogLayer::~NativeDialogLayer() {
    EndLifetime();
}

NativeDialogLayer* NativeDialogLayer::Existing() {
    return TheInstance().Get();
}

// Registers the layer, so that a later Show finds it through Existing and reuses its canvas.
void NativeDialogLayer::OnCreate() {
    TheInstance() = Ref<NativeDialogLayer>(this);
}

// The buttons of a kind, from the top. The text positions differ by kind and must match those
// ContentOf reads. A choice that names no method answers through "UserConsentAction".
std::vector<DialogChoice> NativeDialogLayer::ChoicesFor(const ShownDialog& dialog) {
    const std::string& kind = dialog.kind;
    if (kind == "consent") {
        const std::string subview = At(dialog, 0);
        // Text 7 or 8, or a button titled exactly "Go Back", marks the personal-data notice. Even
        // in the "CONTENT" state its button then only closes, and no TOS_ACCEPT is sent.
        const bool isPersonalData = !At(dialog, 7).empty() || !At(dialog, 8).empty() || At(dialog, 2) == "Go Back";
        if (subview == "CONTENT" && !isPersonalData) return {{"accept", Or(At(dialog, 2), "Accept"), "TOS_ACCEPT"}};
        // No button at all: this sheet stays until another dialog replaces it or Hide is called.
        if (subview == "LOADING") return {};
        // Going back from the personal-data notice, or from an error, accepts nothing.
        return {{"dialog_close", Or(At(dialog, 2), "OK"), ""}};
    }
    if (kind == "vppa") return {{"accept", Or(At(dialog, 1), "Accept"), "VPPA_ACCEPT"}};
    if (kind == "ccpa") {
        // Text 0 is the action. Any value but "GDPR_AD_CONSENT" gets the PERSONALIZED_ADS answers.
        const bool isGdpr = At(dialog, 0) == "GDPR_AD_CONSENT";
        return {
            {"accept", Or(At(dialog, 6), "Agree"), isGdpr ? "GDPR_AD_CONSENT_AGREE" : "PERSONALIZED_ADS_AGREE"},
            {"decline", Or(At(dialog, 5), "Decline"), isGdpr ? "GDPR_AD_CONSENT_DECLINE" : "PERSONALIZED_ADS_DECLINE"},
            {"dialog_close", Or(At(dialog, 7), "Back"), ""}};
    }
    if (kind == "notificationPermission")
        return {{"accept", "Allow", "granted", true, "ReceiveNotificationPermission"},
                {"decline", "Don't allow", "denied", true, "ReceiveNotificationPermission"}};
    if (kind == "blocked") return {{"dialog_action", Or(At(dialog, 3), "OK"), "DELETE_REQUEST_CANCEL"}};
    if (kind == "collectible")
        return {{"popup_claim", Or(At(dialog, 1), "OK"), "OK", true, "ReceiveCollectibleResponse"}};
    if (kind == "networkOffline") return {{"dialog_action", Or(At(dialog, 1), "Try Again"), "RETRY_CONNECTION"}};
    // The store page opens; the dialog stays, as nothing but an update lets this version go on.
    if (kind == "forceUpdate") return {{"dialog_action", "Update", "", false}};
    return {{"dialog_close", "OK", ""}};
}

DialogContent NativeDialogLayer::ContentOf(const ShownDialog& dialog) {
    if (dialog.kind == "settings") return SettingsViewContent(dialog);
    DialogContent content;
    if (dialog.kind == "consent") {
        content.text = At(dialog, 1);
    } else if (dialog.kind == "ccpa" || dialog.kind == "blocked") {
        // For "ccpa" text 0 is the action, so its title and text sit one place later than those of
        // "blocked".
        content.title = At(dialog, dialog.kind == "ccpa" ? 1 : 0);
        content.text = At(dialog, dialog.kind == "ccpa" ? 2 : 1);
        if (dialog.kind == "blocked" && !At(dialog, 2).empty()) content.text += "\n\n" + At(dialog, 2);
    } else if (dialog.kind == "notificationPermission") {
        content.title = fmt::format("Allow {} to send you notifications?", AppName);
        content.text = "Hear when your rewards are ready and new levels are waiting. You can change this later in "
                       "your phone's settings.";
    } else if (dialog.kind == "alert" || dialog.kind == "forceUpdate") {
        content.title = At(dialog, 0);
        content.text = At(dialog, 1);
    } else {
        // The remaining kinds, such as "vppa" and "networkOffline", carry their message first and
        // the button's label second.
        content.text = At(dialog, 0);
    }
    content.choices = ChoicesFor(dialog);
    return content;
}

void NativeDialogLayer::Show(const ShownDialog& dialog,
                             std::function<void(std::string_view, const std::string&)> answer) {
    if (dialog.kind == "url") return;
    NativeDialogLayer* layer = Existing();
    // Hide clears the shown kind, so an update that arrives after the view was closed, or replaced
    // by another kind, stops here.
    if (IsSettingsUpdate(dialog) && (!layer || layer->ShownKind() != "settings")) return;
    if (!layer) {
        // The canvas goes on the same object as the layer, because Build reads the canvas size
        // from there.
        GameObject& object = GameObject::Create("NativeDialogs");
        object.KeepAcrossLoads();
        auto& canvas = object.Add<Canvas>();
        canvas.sortOrder = SortOrder;
        canvas.referenceResolution = Reference;
        object.Add<RectNode>();
        layer = &object.Add<NativeDialogLayer>();
    }
    layer->_answer = std::move(answer);
    layer->Build(dialog.kind, ContentOf(dialog));
}

// Takes down the panel but keeps the layer and its canvas for the next Show. With no panel it just
// clears the kind.
void NativeDialogLayer::Hide() {
    if (_panel) _panel->Destroy();
    _panel = nullptr;
    _shownKind.clear();
}

GameObject& NativeDialogLayer::ChoiceButton(GameObject& parent, const DialogChoice& choice, bool isEntry) {
    const bool isQuiet = IsQuiet(choice) && !isEntry;
    GameObject& object = Kit::Shape(parent, choice.name, isEntry ? Entry : isQuiet ? Transparent : Accent, 28);
    // Entries keep this size inside the list; for the bottom buttons, place sets the same size
    // again.
    object.Get<RectNode>()->size = {Width - 80, ButtonHeight};
    Words(object, isEntry ? choice.label : ToUpper(choice.label), isEntry ? 44 : 46,
          isEntry   ? Ink
          : isQuiet ? Accent
                    : White);
    auto& button = object.Add<Button>();
    Ref<NativeDialogLayer> self(this);
    // The choice is captured by value, as the content it comes from lives only as long as the Show
    // call.
    button.OnClick.Subscribe(this, [self, choice] {
        if (!self) return;
        // Copied before the effect runs: an effect may open another dialog, and Show would then
        // replace _answer.
        const auto answer = self->_answer;
        // Closing comes before the effect, or it would take down a dialog the effect has just
        // opened.
        if (choice.closes) self->Hide();
        if (choice.effect) choice.effect();
        if (!choice.answer.empty() && answer) answer(choice.method, choice.answer);
    });
    return object;
}

void NativeDialogLayer::Build(std::string kind, const DialogContent& content) {
    // Must come before the kind is set, as Hide clears it.
    Hide();
    _shownKind = std::move(kind);
    GameObject& root = Object().AddChild("dialog");
    root.Add<RectNode>().Stretch();
    root.Add<UiImage>().color = Color{0, 0, 0, 0.5f};  // the dim behind a system dialog takes every touch
    _panel = root;
    GameObject& sheet = Kit::Shape(root, "sheet", Sheet, 36);
    // The height stays 0 until all rows are placed.
    sheet.Get<RectNode>()->Anchor({0.5f, 0.5f}, {Width, 0});
    const Vec2 room = Object().Get<Canvas>()->Size() - 2 * ScreenMargin;

    // The body is measured before the rows are placed, as its height decides the room left for the entries.
    GameObject* body = nullptr;
    float textHeight = 0;
    // Without entries a body is made even for an empty text, at the least height of 60.
    if (!content.text.empty() || content.entries.empty()) {
        body = &sheet.AddChild("body");
        body->Add<RectNode>();
        Text& words = Words(*body, content.text, 42, Ink);
        words.vertical = VerticalAlign::Top;
        // 760 units is the row's 820 less the insets of 30 on both sides that Words sets. A text
        // measured at 1300 gets a row of 1100.
        textHeight = std::clamp(words.PreferredSize(Width - 140).y + 10, 60.0f, MaxTextHeight);
    }
    const auto rowsHeight = [](std::size_t count) { return count * (ButtonHeight + Gap); };
    // Everything but the entries. Each row counts the gap below it, and the last gap is taken off
    // again: a title and one button make 50 + 134 + 154 + 40 - 24 = 354.
    const float fixedHeight = Top + (content.title.empty() ? 0 : TitleHeight + Gap) + (body ? textHeight + Gap : 0) +
                              (content.note.empty() ? 0 : NoteHeight + Gap) + rowsHeight(content.choices.size()) +
                              Bottom - Gap;
    // The entries scroll when they do not all fit on the screen. The list then ends in the middle of an entry, so that
    // it shows there is more, and keeps at least one and a half in sight.
    float entriesHeight = rowsHeight(content.entries.size()) - Gap;
    // With a room of 1840, a title, a note and one button, fixedHeight is 438 and 1378 is left.
    // Twelve entries need 1824, so whole is floor(1313 / 154) = 8 and the list gets 8 * 154 + 65 =
    // 1297: eight entries and half of the ninth.
    if (const float available = room.y - fixedHeight - Gap; entriesHeight > available) {
        const float whole = std::floor((available - ButtonHeight / 2) / (ButtonHeight + Gap));
        entriesHeight = std::max(1.0f, whole) * (ButtonHeight + Gap) + ButtonHeight / 2;
    }

    float y = -Top;
    // Puts a row at y, then moves y down past the row and its gap. y is negative, counted from the
    // sheet's top edge, so the order of the calls is the order on the screen.
    const auto place = [&](GameObject& object, float rowHeight) {
        object.Get<RectNode>()->Anchor({0.5f, 1}, {Width - 80, rowHeight}, {0, y});
        y -= rowHeight + Gap;
    };
    if (!content.title.empty()) {
        GameObject& row = sheet.AddChild("title");
        row.Add<RectNode>();
        Words(row, content.title, 56, Ink).font = &Font::Heavy();
        place(row, TitleHeight);
    }
    if (body) place(*body, textHeight);
    if (!content.entries.empty()) {
        GameObject& area = Kit::Area(sheet, "entries", {0.5f, 1}, {Width - 80, entriesHeight});
        place(area, entriesHeight);
        ScrollView& list = Kit::ScrollList(area, "list", true, Gap);
        for (const DialogChoice& entry : content.entries) ChoiceButton(list.content->Object(), entry, true);
    }
    if (!content.note.empty()) {
        GameObject& row = sheet.AddChild("note");
        row.Add<RectNode>();
        Words(row, content.note, 34, Faint);
        place(row, NoteHeight);
    }
    for (const DialogChoice& choice : content.choices) place(ChoiceButton(sheet, choice, false), ButtonHeight);
    // The last row left a gap behind it, which the bottom margin replaces. For a title and one
    // button y ends at -338, which gives 354, the same as fixedHeight. A change to the rows has to
    // be made in both sums.
    const float height = -y + Bottom - Gap;
    sheet.Get<RectNode>()->size.y = height;
    // A sheet taller or wider than the screen shrinks whole, so that every button stays on it.
    sheet.SetLocalScale(std::min({1.0f, room.x / Width, room.y / height}));
}

}  // namespace platform
