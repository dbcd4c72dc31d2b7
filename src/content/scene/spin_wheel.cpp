#include "content/scene/spin_wheel.h"

#include "content/ads/game_ads.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "gameplay/level_end/spin_controller.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Kit;
using engine::KitStyle;
using engine::KitTone;
using engine::RectNode;
using engine::Vec2;

struct Band {
    std::string_view caption;
    Color color;
};

/// Left to right, as the needle sweeps them.
constexpr std::array<Band, 5> Bands{{{"x2", Color::Hex(0x4AA8FF)},
                                     {"x3", Color::Hex(0x4CD964)},
                                     {"x5", Color::Hex(0xFFC21A)},
                                     {"x3", Color::Hex(0x4CD964)},
                                     {"x2", Color::Hex(0x4AA8FF)}}};
constexpr Vec2 BarSize{760, 120};
constexpr Vec2 MarkerSize{26, 170};  ///< Canvas units: the marker stands across the bar.
constexpr Vec2 PinSize{26, 56};      ///< Each end of the marker.

/// The interface draws no turned elements, so the needle's turn shows as its marker riding along the bands: the
/// wheel's widest turn either way puts it at an end of the bar.
class NeedleMarker : public engine::Component {
public:
    engine::Ref<GameObject> needle;
    float widestTurn = 12;  ///< Degrees.

private:
    void OnLateUpdate() override {
        if (!needle) return;
        float degrees = needle->LocalEulerAngles().z;
        if (degrees > 180) degrees -= 360;
        const float share = std::clamp(degrees / widestTurn, -1.0f, 1.0f);
        // The wheel turns anticlockwise for positive angles, which carries a tip above the pivot to the left.
        Object().SetLocalPosition({-share * (BarSize.x / 2 - MarkerSize.x), 0, 0});
    }
};

}  // namespace

void BuildSpinWheel(GameObject& holder, GameObject& panel, framework::UIManager& ui) {
    const KitStyle& style = KitStyle::Current();
    auto& spin = holder.Add<gameplay::SpinController>();
    spin.root = panel;

    GameObject& bar = Kit::Shape(holder, "bands", style.ink, 24);
    bar.Get<RectNode>()->Anchor({0.5f, 1}, BarSize + Vec2{12, 12}, {0, -10});
    const float bandWidth = BarSize.x / static_cast<float>(Bands.size());
    for (std::size_t i = 0; i < Bands.size(); ++i) {
        GameObject& band = Kit::Shape(bar, std::string(Bands[i].caption), Bands[i].color, 18);
        band.Get<RectNode>()->Anchor({0, 0.5f}, {bandWidth - 6, BarSize.y}, {9 + bandWidth * static_cast<float>(i), 0});
        Kit::Label(band, std::string(Bands[i].caption), 60, engine::White, 5);
    }

    // The wheel turns the needle; its marker shows where the turn points on the bar.
    GameObject& needle = holder.AddChild("needle");
    needle.Add<RectNode>().Anchor({0.5f, 1}, {0, 0}, {0, -16 - BarSize.y / 2});
    // Two pins that bite into the bar from above and below, so that the band's caption between them stays readable.
    GameObject& marker = Kit::Area(needle, "marker", {0.5f, 0.5f}, MarkerSize);
    for (const float edge : {0.0f, 1.0f}) {
        GameObject& pin = Kit::Shape(marker, "pin", engine::White, 12);
        pin.Get<RectNode>()->Anchor({0.5f, edge}, PinSize);
        pin.Get<engine::UiImage>()->outlineWidth = 6;
        pin.Get<engine::UiImage>()->outlineColor = style.ink;
        pin.Get<engine::UiImage>()->raycastTarget = false;
    }
    auto& follower = marker.Add<NeedleMarker>();
    follower.needle = needle;
    follower.widestTurn = spin.zRotateValueMax;
    spin.rotateRoot = needle;

    GameObject& claim = Kit::Shape(holder, "claim", style.well, 40);
    claim.Get<RectNode>()->Anchor({0.5f, 1}, {360, 96}, {0, -200});
    Kit::Icon(claim, "coin.svg", {0, 0.5f}, {76, 76}, {14, 0});
    GameObject& amount = claim.AddChild("amount");
    amount.Add<RectNode>().Stretch(96, 0, 18, 0);
    spin.claimTextField = Kit::Label(amount, "0", 64, style.gold, 5);

    // The spin pays by a rewarded ad, so it wears the video mark as every such button does.
    spin.spinButton =
        Kit::IconCaptionButton(holder, "spin", "video.svg", "SPIN", {0.5f, 1}, {440, 140}, {0, -330}, KitTone::Gold);
    spin.skipButton = Kit::ChunkyButton(holder, "skip", "NO, THANKS", {0.5f, 1}, {360, 100}, {0, -496}, KitTone::Plain);

    PayWheelByAds(spin);
    engine::Ref<gameplay::SpinController> wheel = spin;
    ui.buildSpin = [wheel](int levelScore) {
        if (wheel) wheel->Build(levelScore);
    };
}

}  // namespace content
