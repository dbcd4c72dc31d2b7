#include "platform/local/native_dialog_layer.h"

#include "engine/core/immortal.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace platform {

using namespace engine;

namespace {

constexpr Vec2 Reference{1080, 1920};
constexpr float Width = 900;
constexpr float ButtonHeight = 130;
constexpr float Gap = 24;
constexpr float MaxTextHeight = 1100;  ///< Canvas units; longer texts shrink to fit.
constexpr Color Sheet = Color::Hex(0xFAFAFC);
constexpr Color Ink = Color::Hex(0x222233);
constexpr Color Accent = Color::Hex(0x3478F6);

Ref<NativeDialogLayer>& TheInstance() {
    return Immortal<Ref<NativeDialogLayer>>();
}

std::string At(const ShownDialog& dialog, std::size_t index) {
    return index < dialog.texts.size() ? dialog.texts[index] : std::string();
}

std::string Or(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

GameObject& Box(GameObject& parent, std::string name, Color color, float radius) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectNode>();
    auto& image = object.Add<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    return object;
}

Text& Words(GameObject& parent, std::string text, float size, Color color) {
    GameObject& object = parent.AddChild("text");
    object.Add<RectNode>().Stretch(30, 0, 30, 0);
    auto& words = object.Add<Text>();
    words.text = std::move(text);
    words.richText = false;  // the phone shows its texts as they are
    words.font = &Font::Plain();
    words.fontSize = size;
    words.color = color;
    words.shrinkToFit = true;
    words.minFontSize = 24;
    return words;
}

}  // namespace

NativeDialogLayer::~NativeDialogLayer() {
    EndLifetime();
}

NativeDialogLayer* NativeDialogLayer::Existing() {
    return TheInstance().Get();
}

void NativeDialogLayer::OnCreate() {
    TheInstance() = Ref<NativeDialogLayer>(this);
}

std::vector<NativeDialogLayer::Choice> NativeDialogLayer::ChoicesFor(const ShownDialog& dialog) {
    const std::string& kind = dialog.kind;
    if (kind == "consent") {
        const std::string subview = At(dialog, 0);
        const bool isPersonalData = !At(dialog, 7).empty() || !At(dialog, 8).empty() || At(dialog, 2) == "Go Back";
        if (subview == "CONTENT" && !isPersonalData) return {{"accept", Or(At(dialog, 2), "Accept"), "TOS_ACCEPT"}};
        if (subview == "LOADING") return {};
        // Going back from the personal-data notice, or from an error, accepts nothing.
        return {{"dialog_close", Or(At(dialog, 2), "OK"), ""}};
    }
    if (kind == "vppa") return {{"accept", Or(At(dialog, 1), "Accept"), "VPPA_ACCEPT"}};
    if (kind == "ccpa") {
        const bool isGdpr = At(dialog, 0) == "GDPR_AD_CONSENT";
        return {
            {"accept", Or(At(dialog, 6), "Agree"), isGdpr ? "GDPR_AD_CONSENT_AGREE" : "PERSONALIZED_ADS_AGREE"},
            {"decline", Or(At(dialog, 5), "Decline"), isGdpr ? "GDPR_AD_CONSENT_DECLINE" : "PERSONALIZED_ADS_DECLINE"},
            {"dialog_close", Or(At(dialog, 7), "Back"), ""}};
    }
    if (kind == "blocked") return {{"dialog_action", Or(At(dialog, 3), "OK"), "DELETE_REQUEST_CANCEL"}};
    if (kind == "collectible")
        return {{"popup_claim", Or(At(dialog, 1), "OK"), "OK", true, "ReceiveCollectibleResponse"}};
    if (kind == "networkOffline") return {{"dialog_action", Or(At(dialog, 1), "Try Again"), "RETRY_CONNECTION"}};
    // The store page opens; the dialog stays, as nothing but an update lets this version go on.
    if (kind == "forceUpdate") return {{"dialog_action", "Update", "", false}};
    return {{"dialog_close", "OK", ""}};
}

void NativeDialogLayer::Show(const ShownDialog& dialog,
                             std::function<void(std::string_view, const std::string&)> answer) {
    if (dialog.kind == "url" || dialog.kind == "settings") return;
    NativeDialogLayer* layer = Existing();
    if (!layer) {
        GameObject& object = GameObject::Create("NativeDialogs");
        object.KeepAcrossLoads();
        auto& canvas = object.Add<Canvas>();
        canvas.sortOrder = SortOrder;
        canvas.referenceResolution = Reference;
        object.Add<RectNode>();
        layer = &object.Add<NativeDialogLayer>();
    }
    layer->_answer = std::move(answer);
    std::string title, text;
    if (dialog.kind == "consent") {
        text = At(dialog, 1);
    } else if (dialog.kind == "ccpa" || dialog.kind == "blocked") {
        title = At(dialog, dialog.kind == "ccpa" ? 1 : 0);
        text = At(dialog, dialog.kind == "ccpa" ? 2 : 1);
        if (dialog.kind == "blocked" && !At(dialog, 2).empty()) text += "\n\n" + At(dialog, 2);
    } else if (dialog.kind == "alert" || dialog.kind == "forceUpdate") {
        title = At(dialog, 0);
        text = At(dialog, 1);
    } else {
        text = At(dialog, 0);
    }
    layer->Build(title, text, ChoicesFor(dialog));
}

void NativeDialogLayer::Hide() {
    if (_panel) _panel->Destroy();
    _panel = nullptr;
}

void NativeDialogLayer::Build(const std::string& title, const std::string& text, const std::vector<Choice>& choices) {
    Hide();
    GameObject& root = Object().AddChild("dialog");
    root.Add<RectNode>().Stretch();
    root.Add<UiImage>().color = Color{0, 0, 0, 0.5f};  // the dim behind a system dialog takes every touch
    _panel = root;
    const float titleHeight = title.empty() ? 0 : 110;
    GameObject& sheet = Box(root, "sheet", Sheet, 36);
    sheet.Get<RectNode>()->Anchor({0.5f, 0.5f}, {Width, 0});
    float y = -50;
    const auto place = [&](GameObject& object, float rowHeight) {
        auto& node = *object.Get<RectNode>();
        node.Anchor({0.5f, 1}, {Width - 80, rowHeight}, {0, y});
        y -= rowHeight + Gap;
    };
    if (!title.empty()) {
        GameObject& row = sheet.AddChild("title");
        row.Add<RectNode>();
        Words(row, title, 56, Ink).font = &Font::Heavy();
        place(row, titleHeight);
    }
    GameObject& body = sheet.AddChild("body");
    body.Add<RectNode>();
    Text& words = Words(body, text, 42, Ink);
    words.vertical = VerticalAlign::Top;
    place(body, std::clamp(words.PreferredSize(Width - 140).y + 10, 60.0f, MaxTextHeight));
    for (const Choice& choice : choices) {
        GameObject& object = Box(sheet, choice.name, choice.answer.empty() && choice.closes ? Transparent : Accent, 28);
        Words(object, ToUpper(choice.label), 46, choice.answer.empty() && choice.closes ? Accent : White);
        place(object, ButtonHeight);
        auto& button = object.Add<Button>();
        Ref<NativeDialogLayer> self(this);
        button.OnClick.Subscribe(this, [self, choice] {
            if (!self) return;
            const auto answer = self->_answer;
            if (choice.closes) self->Hide();
            if (!choice.answer.empty() && answer) answer(choice.method, choice.answer);
        });
    }
    sheet.Get<RectNode>()->size.y = -y + 40 - Gap;
}

}  // namespace platform
