/*
 * Builds the run's screens from the interface kit and stores the parts that change later in the UI
 * manager's fields. BuildGameScreens puts the canvas, its rect and the manager on the object
 * first, since the builders that follow hang their screens on that object and write into that
 * manager. Small helpers share the repeated pieces: a text pill, a shaded modal window, a title
 * with a line, and a settings row. The win and fail screens are switched off once they are
 * complete, and the fader is built last.
 */
#include "content/scene/game_screens.h"

#include "content/scene/flying_coins.h"
#include "content/scene/spin_wheel.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/settings/settings_manager.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Kit;
using engine::KitStyle;
using engine::KitTone;
using engine::RectNode;
using engine::Vec2;

constexpr float Margin = 40;  ///< Canvas units between the screen's edge and what sits along it.
constexpr Color Pill = Color::Hex(0x1B1740, 0.45f);
constexpr float HintSwing = 160;  ///< Canvas units that the hint's hand travels each way.
constexpr float HintSwingSeconds = 0.8f;
/// Canvas units from the bottom, as the start upgrade cards are, so that the hint stays under them on tall screens.
constexpr float HintBottom = 280;

/// A dark rounded strip with a text on it, for what the screen tells during the run.
engine::Text& PillText(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset, float fontSize) {
    // Half the height as the radius gives round ends: 60 for a pill 120 units tall.
    GameObject& pill = Kit::Shape(parent, std::move(name), Pill, size.y / 2);
    pill.Get<RectNode>()->Anchor(anchor, size, offset);
    // The strip only shows text, so touches pass through it to the game.
    pill.Get<engine::UiImage>()->raycastTarget = false;
    GameObject& text = Kit::Filling(pill, "text");
    return Kit::Label(text, "", fontSize, engine::White, fontSize * 0.08f);
}

// The level pill hangs 80 units down and is 120 tall, the coin pill 85 down and 110 tall, so both
// have their middle 140 units below the top edge. A change to one height or offset needs the other
// adjusted.
void BuildRunBar(GameObject& canvas, framework::UIManager& ui) {
    GameObject& inGame = Kit::Filling(canvas, "InGame");
    ui.InGameUI = inGame;
    ui.levelNumberText = PillText(inGame, "level", {0.5f, 1}, {330, 120}, {0, -Margin - 40}, 60);

    GameObject& coins = Kit::Shape(inGame, "coins", Pill, 55);
    coins.Get<RectNode>()->Anchor({0, 1}, {250, 110}, {Margin, -Margin - 45});
    coins.Get<engine::UiImage>()->raycastTarget = false;
    engine::UiImage& coin = Kit::Icon(coins, "coin.svg", {0, 0.5f}, {96, 96}, {10, 0});
    GameObject& amount = coins.AddChild("amount");
    // Starts past the coin, which ends at 10 + 96 = 106, and keeps 24 units free on the right.
    amount.Add<RectNode>().Stretch(110, 0, 24, 0);
    ui.gameScoreText = Kit::Label(amount, "0", 60, KitStyle::Current().gold, 5);
    // Aligned left and not wrapped, so the number stays beside the coin and grows to the right on
    // one line as digits are added.
    ui.gameScoreText->horizontal = engine::HorizontalAlign::Left;
    ui.gameScoreText->wrap = false;

    ui.settingsButton =
        Kit::IconButton(inGame, "settings", "settings.svg", {1, 1}, 120, {-Margin, -Margin - 30}, KitTone::Secondary);
    // Needs the coin icon's object, so it has to come after the icon is made.
    AddFlyingCoins(canvas, coin.Object());
}

/// A hand that swings left and right over "SWIPE TO ROLL" until the first touch.
void BuildHint(GameObject& canvas, framework::UIManager& ui) {
    // In the 360 units of height the text takes the lowest 120 and the hand spans 170 to 340,
    // which leaves 50 between them.
    GameObject& hint = Kit::Area(canvas, "StartHint", {0.5f, 0}, {900, 360}, {0, HintBottom});
    ui.tutorialObj = hint;
    GameObject& line = Kit::Area(hint, "line", {0.5f, 0}, {900, 120});
    Kit::Label(line, "SWIPE TO ROLL", 84, engine::White, 7);
    engine::UiImage& hand = Kit::Icon(hint, "hand.svg", {0.5f, 1}, {170, 170}, {-HintSwing, -20});
    // The move adds to the anchored place: the hand starts 160 units left of the middle, and a
    // move of 320 takes it 160 to the right. Yoyo brings it back the same way, so a full swing
    // lasts 1.6 seconds.
    engine::MoveLocalTo(hand.Object(), {2 * HintSwing, 0, 0}, HintSwingSeconds)
        .SetLoops(engine::Tween::Forever, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetRealTime();
}

/// A modal window on the shaded screen, with a title and a line under it.
GameObject& ModalWindow(GameObject& screen, Vec2 size) {
    // The shade and the window are both children of the screen, and only the window is returned.
    // Callers keep the screen itself, to show or hide the two together.
    Kit::Shade(screen);
    return Kit::Panel(screen, "window", {0.5f, 0.5f}, size, {0, 40});
}

void TitleAndLine(GameObject& parent, std::string title, std::string line, Color titleColor) {
    Kit::Title(parent, std::move(title)).color = titleColor;
    // Hangs 190 units down and is 90 tall, so it ends 280 below the parent's top. The win's coin
    // strip starts at 310, just under it.
    GameObject& lineHolder = Kit::Area(parent, "line", {0.5f, 1}, {780, 90}, {0, -190});
    Kit::Label(lineHolder, std::move(line), KitStyle::Current().bodySize, KitStyle::Current().ink, 0, true);
}

/// The level end: the window holds the win's title and coins, or in their place the progress toward the next
/// reward, above the multiplier wheel and the way on.
void BuildWinScreen(GameObject& canvas, framework::UIManager& ui) {
    const KitStyle& style = KitStyle::Current();
    GameObject& screen = Kit::Filling(canvas, "LevelEnd");
    GameObject& window = ModalWindow(screen, {900, 1100});
    // The manager gets the whole screen here but only the title and coins as its win panel, so
    // these can give way to the progress while the window and the wheel stay.
    ui.spinObject = screen;

    GameObject& win = Kit::Filling(window, "WinPanel");
    ui.winPanel = win;
    TitleAndLine(win, "GREAT!", "Level complete", style.primary);
    GameObject& earned = Kit::Shape(win, "earned", style.well, 50);
    earned.Get<RectNode>()->Anchor({0.5f, 1}, {420, 120}, {0, -310});
    Kit::Icon(earned, "coin.svg", {0, 0.5f}, {100, 100}, {16, 0});
    GameObject& amount = earned.AddChild("amount");
    amount.Add<RectNode>().Stretch(120, 0, 24, 0);
    ui.levelScoreText = Kit::Label(amount, "0", 76, style.gold, 6);

    // Covers the same place as the win's title and coins, so it starts hidden. It reaches from 30
    // to 450 units below the window's top; the wheel, 600 tall and 40 above the bottom of a 1100
    // unit window, begins at 460.
    ui.progressRoot = Kit::Area(window, "Progress", {0.5f, 1}, {800, 420}, {0, -30});
    ui.progressRoot->SetActive(false);
    // The wheel's own skip takes the player on, so the window has no other way out.
    BuildSpinWheel(Kit::Area(window, "Wheel", {0.5f, 0}, {800, 600}, {0, 40}), screen, ui);
    // Only the outer screen is switched off. The win part keeps its own active state, so it
    // appears along with the screen.
    screen.SetActive(false);
}

void BuildFailScreen(GameObject& canvas, framework::UIManager& ui) {
    const KitStyle& style = KitStyle::Current();
    GameObject& screen = Kit::Filling(canvas, "FailPanel");
    GameObject& window = ModalWindow(screen, {900, 1000});
    TitleAndLine(window, "OOPS!", "Your ball ran out of numbers", style.danger);
    // Measured from the bottom of the 1000 unit window, the icon spans 400 to 640, between the
    // button's top at 240 and the line's lower edge at 720.
    Kit::Icon(window, "restart.svg", {0.5f, 0.5f}, {240, 240}, {0, 20}, style.danger);
    ui.restartButton = Kit::ChunkyButton(window, "restart", "TRY AGAIN", {0.5f, 0}, {520, 160}, {0, 80}, KitTone::Gold);
    // Here the panel is the whole screen, shade included, unlike the win panel, which is a part
    // inside its window.
    ui.gameOverPanel = screen;
    screen.SetActive(false);
}

// Builds one line of the settings: a backing strip, an icon, a caption and a switch button. `top`
// is the offset from the panel's upper edge, so it is negative.
framework::SettingsSwitch SettingsRow(GameObject& panel, std::string name, std::string icon, std::string caption,
                                      float top) {
    const KitStyle& style = KitStyle::Current();
    GameObject& row = Kit::Area(panel, name + " row", {0.5f, 1}, {760, 150}, {0, top});
    GameObject& well = Kit::Shape(row, "well", style.well, 40);
    well.Get<RectNode>()->Stretch();
    well.Get<engine::UiImage>()->raycastTarget = false;
    Kit::Icon(row, std::move(icon), {0, 0.5f}, {96, 96}, {30, 0}, style.ink);
    GameObject& captionHolder = row.AddChild("caption");
    // Leaves 150 units for the icon, which ends at 126, and 260 for the button, which takes 220 +
    // 24 = 244.
    captionHolder.Add<RectNode>().Stretch(150, 0, 260, 0);
    Kit::Label(captionHolder, std::move(caption), 58, style.ink).horizontal = engine::HorizontalAlign::Left;
    // `name` is moved away here, so this has to stay after the row's own name has been made from
    // it.
    engine::Button& button =
        Kit::ChunkyButton(row, std::move(name), "ON", {1, 0.5f}, {220, 110}, {-24, 0}, KitTone::Secondary);
    // The label is the text that ChunkyButton made for "ON". It is looked up under the button and
    // dereferenced at once, so the button must have such a text.
    return {.button = button, .label = *button.Object().GetInChildren<engine::Text>()};
}

void BuildSettingsWindow(GameObject& canvas, framework::UIManager& ui) {
    GameObject& window = Kit::Filling(canvas, "Settings");
    Kit::Shade(window);
    GameObject& panel = Kit::Panel(window, "window", {0.5f, 0.5f}, {880, 760});
    Kit::Title(panel, "SETTINGS");
    auto& settings = window.Add<framework::SettingsManager>();
    settings._open = "ON";
    settings._closed = "OFF";
    // Rows are 150 units tall and 180 apart, which leaves gaps of 30. The last one ends at 730 of
    // the panel's 760, so a fourth needs a taller panel.
    settings.musicButton = SettingsRow(panel, "music", "music.svg", "Music", -220);
    settings.soundButton = SettingsRow(panel, "sound", "sound.svg", "Sound", -400);
    settings.hapticButton = SettingsRow(panel, "haptic", "haptic.svg", "Vibration", -580);
    // Positive offsets from the top right corner push the button 20 units out over the panel's
    // edge.
    settings.exitButton = Kit::IconButton(panel, "settings_exit", "close.svg", {1, 1}, 120, {20, 20}, KitTone::Danger);
    ui.settings = window;
}

void BuildFader(GameObject& canvas, framework::UIManager& ui) {
    GameObject& cover = Kit::Shape(canvas, "Fader", Color::Hex(0x1B1740));
    cover.Get<RectNode>()->Stretch();
    cover.Get<engine::UiImage>()->raycastTarget = false;
    auto& group = cover.Add<engine::Group>();
    // The cover fills the canvas from the start, so it must begin clear and let touches through,
    // or it would hide and block the screens.
    group.alpha = 0;
    group.blocksTouches = false;
    ui.fader = cover.Add<framework::Fader>();
}

}  // namespace

framework::UIManager& BuildGameScreens(GameObject& canvasObject) {
    canvasObject.Add<engine::Canvas>();
    canvasObject.Add<RectNode>();
    auto& ui = canvasObject.Add<framework::UIManager>();
    BuildRunBar(canvasObject, ui);
    BuildHint(canvasObject, ui);
    BuildWinScreen(canvasObject, ui);
    BuildFailScreen(canvasObject, ui);
    BuildSettingsWindow(canvasObject, ui);
    BuildFader(canvasObject, ui);
    return ui;
}

}  // namespace content
