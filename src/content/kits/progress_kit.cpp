/*
 * Builds the progress display under a canvas: a bar that fills, a row of star toggles over it, a
 * timer, and the points where texts appear. `BuildProgressKit` lays out the nodes first and then
 * hands them to a progress manager and a floating text manager on the same root. Toggles and texts
 * are passed as templates, so none of them exist when it returns. The kit that comes back holds
 * plain pointers to the two managers, which belong to the root and are valid only as long as it
 * lives.
 */
#include "content/kits/progress_kit.h"

#include "engine/ui/kit.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Kit;
using engine::KitStyle;
using engine::RectNode;
using engine::Vec2;

constexpr Vec2 BarSize{760, 64};
constexpr float ToggleDiameter = 92;
constexpr float TextSize = 120;

engine::Template<metagame::ProgressToggle> ToggleTemplate() {
    return [](GameObject& root) -> metagame::ProgressToggle& {
        // The style is read when a toggle is built, not when the template is made, so a style set
        // in between is the one used.
        const KitStyle& style = KitStyle::Current();
        root.Add<RectNode>().Anchor({0.5f, 0.5f}, Vec2(ToggleDiameter));
        auto& part = root.Add<metagame::ProgressToggle>();
        GameObject& off = Kit::Shape(root, "off", style.plain, ToggleDiameter / 2);
        off.Get<RectNode>()->Stretch();
        off.Get<engine::UiImage>()->outlineWidth = 6;
        off.Get<engine::UiImage>()->outlineColor = engine::White;
        GameObject& on = Kit::Shape(root, "on", style.gold, ToggleDiameter / 2);
        on.Get<RectNode>()->Stretch();
        on.Get<engine::UiImage>()->outlineWidth = 6;
        on.Get<engine::UiImage>()->outlineColor = engine::White;
        // The star is a child of the "on" mark and so shows and hides with it.
        part.toggleCheckImage = Kit::Icon(on, "star.svg", {0.5f, 0.5f}, Vec2(ToggleDiameter * 0.6f), {0, 0}, style.ink);
        auto& toggle = root.Add<engine::Toggle>();
        toggle.onMark = on;
        toggle.offMark = off;
        // The toggle only displays a state and can't be pressed. The white disabled colour keeps
        // that state from tinting the marks.
        toggle.interactable = false;
        toggle.disabledColor = engine::White;
        part.toggle = toggle;
        return part;
    };
}

engine::Template<engine::Text> RisingText(float fontSize, engine::Color color) {
    return [fontSize, color](GameObject& root) -> engine::Text& {
        // Box and outline grow with the font: a size of 120 gives a box 168 high and an outline of
        // 10.8.
        root.Add<RectNode>().Anchor({0.5f, 0.5f}, {900, fontSize * 1.4f});
        engine::Text& text = Kit::Label(root, "", fontSize, color, fontSize * 0.09f);
        text.wrap = false;
        return text;
    };
}

}  // namespace

ProgressKit BuildProgressKit(GameObject& canvas, int partCount) {
    const KitStyle& style = KitStyle::Current();
    ProgressKit kit;
    GameObject& root = canvas.AddChild("Progress");
    root.Add<RectNode>().Stretch();

    GameObject& bar = Kit::Shape(root, "bar", engine::Color::Hex(0x1B1740, 0.45f), BarSize.y / 2);
    bar.Get<RectNode>()->Anchor({0.5f, 1}, BarSize, {-60, -220});
    bar.Get<engine::UiImage>()->raycastTarget = false;
    // The fill is inset by 8 on all sides, and its corner radius is smaller by the same 8, 24
    // against 32, so its rounded ends run parallel to the bar's.
    GameObject& fill = Kit::Shape(bar, "fill", style.primary, BarSize.y / 2 - 8);
    fill.Get<RectNode>()->Stretch(8, 8, 8, 8);
    auto& fillImage = *fill.Get<engine::UiImage>();
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillAmount = 0;
    fillImage.raycastTarget = false;

    GameObject& parts = root.AddChild("parts");
    // Anchor, size and offset equal those of the bar, so the toggles lie on top of it; move both
    // together.
    parts.Add<RectNode>().Anchor({0.5f, 1}, BarSize, {-60, -220});
    auto& row = parts.Add<engine::RowLayout>();
    // Spreads the toggles over the full bar. Five take 460 of 760 and leave gaps of 75. A single
    // one gets 0, which avoids dividing by zero, and from nine parts on the gap turns negative.
    row.spacing = partCount > 1
                      ? (BarSize.x - static_cast<float>(partCount) * ToggleDiameter) / static_cast<float>(partCount - 1)
                      : 0;

    // The label alone, outlined, so that hiding it leaves nothing behind.
    GameObject& timer = root.AddChild("timer");
    timer.Add<RectNode>().Anchor({0.5f, 1}, {200, 100}, {420, -220});
    engine::Text& timerText = Kit::Label(timer, "0:30", 72, engine::White, 8);
    GameObject& comboStart = root.AddChild("combo start");
    comboStart.Add<RectNode>().Anchor({0.5f, 0.5f}, {10, 10}, {0, 200});
    GameObject& textRoot = root.AddChild("texts");
    textRoot.Add<RectNode>().Anchor({0.5f, 0.5f}, {10, 10}, {0, 380});

    auto& progress = root.Add<metagame::ProgressManager>();
    progress.progressImage = fillImage;
    progress.partToggleTemplate = ToggleTemplate();
    progress.partCount = partCount;
    progress.partToggleSpawnRoot = parts;
    progress.timerTextField = timerText;
    progress.timerComboTextStartParent = comboStart;
    progress.textSpawnRoot = textRoot;
    progress.motivationTexts = {"AWESOME!", "GREAT!", "KEEP GOING!"};
    // The scale rises from 1 to 1.3 at half time, and the added key brings it back to 1 at the
    // end.
    progress.boingScaleCurve = engine::Curve::Linear(0, 1, 0.5f, 1.3f);
    progress.boingScaleCurve.AddKey({1, 1});

    auto& texts = root.Add<metagame::FloatingTextManager>();
    texts.floatingTextTemplate = RisingText(TextSize, style.gold);
    texts.comboTextTemplate = RisingText(TextSize * 0.7f, engine::White);
    kit.progress = &progress;
    kit.texts = &texts;
    return kit;
}

}  // namespace content
