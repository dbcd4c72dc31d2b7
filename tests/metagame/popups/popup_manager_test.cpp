/*
 * Checks the life of a popup under its manager: building from a template, the opening animation,
 * the delayed close button, the queue, closing and reuse. Persistent popups are hidden and shown
 * again, while others are built afresh for each load and destroyed after closing. Tests shape a
 * popup through a small settings struct, build a manager from templates, load popups and step time
 * to chosen moments. The last tests cover refused configurations and the level from which the
 * offer choice is available.
 */
#include "metagame/popups/popup_manager.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::PopupBase;
using metagame::PopupManager;
using metagame::PopupType;

// Durations are in seconds. The defaults give a popup that takes one second to open, is destroyed
// on close and shows its close button from the start.
struct PopupLook {
    bool isPersistent = false;
    float openingDuration = 1;
    bool hasCloseButton = true;
    float closeButtonDuration = 0;
};

/// A popup with a panel of scale 2, a half-transparent background and a close button.
engine::Template<PopupBase> PopupTemplate(PopupType type, PopupLook look) {
    // Both arguments are captured by value because the manager runs the template long after this
    // call has returned.
    return [type, look](GameObject& root) -> PopupBase& {
        root.name = "popup";
        auto& popup = root.Add<PopupBase>();
        popup.popupType = type;
        popup.isPersistent = look.isPersistent;
        popup.openingDuration = look.openingDuration;
        // The fade takes as long as the scaling, so panel and background reach their resting state
        // together.
        popup.fillBackgroundImageAlphaDuration = look.openingDuration;
        popup.hasCloseButton = look.hasCloseButton;
        popup.closeButtonDuration = look.closeButtonDuration;
        auto& background = root.AddChild("background").Add<UiImage>();
        background.color = White.WithAlpha(0.5f);
        popup.backgroundImage = background;
        popup.midGroundImage = root.AddChild("panel");
        // The scale of 2 and the alpha of 0.5 are the resting values the opening must return to.
        // They differ from the usual 1, so an opening that simply ended at 1 would fail.
        popup.midGroundImage->SetLocalScale(2);
        popup.closeButton = popup.midGroundImage->AddChild("close").Add<Button>();
        return popup;
    };
}

class PopupManagerTest : public EngineTest {
protected:
    // Moves the whole list in during the build, and the duplicate-type test relies on the error
    // which that build reports.
    PopupManager& BuildFrom(std::vector<metagame::PopupTemplate> templates) {
        PopupManager* manager = nullptr;
        World::Get().Build([&] {
            manager = &GameObject::Create("popups").Add<PopupManager>();
            manager->popupBaseList = std::move(templates);
        });
        return *manager;
    }

    // The look shapes the first template; the mini offer beside it keeps the default look and so
    // takes a second to open.
    PopupManager& BuildManager(PopupLook look, PopupType type = PopupType::OfferCentered) {
        return BuildFrom({{type, PopupTemplate(type, look)}, {PopupType::MiniOffer, PopupTemplate(type, {})}});
    }
};

TEST_F(PopupManagerTest, KeptPopupIsReusedAndOpensOnceAtATime) {
    PopupManager& manager = BuildManager({.isPersistent = true});
    int built = 0, opened = 0, closed = 0;
    PopupBase& first =
        manager.LoadPopup(PopupType::OfferCentered, [&] { ++built; }, [&] { ++opened; }, [&] { ++closed; });
    // Adding 10 instead of 1 makes a wrongly run callback visible: the counts would read 11.
    // Loading a persistent popup that is already open must return it without building or opening
    // it again.
    PopupBase& again = manager.LoadPopup(PopupType::OfferCentered, [&] { built += 10; }, [&] { opened += 10; });
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(first.IsLoading());

    StepSeconds(1.1);
    EXPECT_FALSE(first.IsLoading());
    EXPECT_EQ(first.midGroundImage->LocalScale(), Vec3(2));
    first.OnPopupClosed();
    EXPECT_FALSE(first.Object().IsActiveSelf());
    EXPECT_EQ(closed, 1);

    PopupBase& reopened = manager.LoadPopup(PopupType::OfferCentered, [&] { built += 10; }, [&] { opened += 10; });
    EXPECT_EQ(&reopened, &first);
    EXPECT_TRUE(reopened.Object().IsActiveSelf());
    EXPECT_TRUE(reopened.IsLoading());
    EXPECT_EQ(built, 1);
    // The count goes from 1 to 2 and not to 11, so the reopening runs the callback given with the
    // first load, while the one passed now is dropped.
    EXPECT_EQ(opened, 2);
}

TEST_F(PopupManagerTest, OtherPopupsAreBuiltAfreshAndDestroyedOnClose) {
    PopupManager& manager = BuildManager(PopupLook{});
    int built = 0;
    PopupBase& first = manager.LoadPopup(PopupType::OfferCentered, [&] { ++built; });
    PopupBase& second = manager.LoadPopup(PopupType::OfferCentered, [&] { ++built; });
    EXPECT_NE(&first, &second);
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(first.IsBuilt());
    EXPECT_EQ(first.Object().Parent(), &manager.Object());
    first.OnPopupClosed();
    // Destruction is deferred, so the closed popup can still be read here before the world steps
    // again.
    EXPECT_TRUE(first.Object().IsAwaitingDestruction());
    EXPECT_FALSE(second.Object().IsAwaitingDestruction());
}

TEST_F(PopupManagerTest, OpeningScalesThePanelAndFadesTheBackgroundIn) {
    PopupManager& manager = BuildManager(PopupLook{});
    PopupBase& popup = manager.LoadPopup(PopupType::OfferCentered);
    Step();
    // About halfway through one second the scale should be near 1 of 2 and the alpha near 0.25 of
    // 0.5. The wide bounds allow for the extra step before and for frame rounding.
    StepSeconds(0.5);
    EXPECT_GT(popup.midGroundImage->LocalScale().x, 0.6f);
    EXPECT_LT(popup.midGroundImage->LocalScale().x, 1.4f);
    EXPECT_GT(popup.backgroundImage->color.a, 0.15f);
    EXPECT_LT(popup.backgroundImage->color.a, 0.35f);
    StepSeconds(0.6);
    // Compared exactly, because the opening must finish on the resting value and not merely close
    // to it.
    EXPECT_EQ(popup.midGroundImage->LocalScale(), Vec3(2));
    EXPECT_EQ(popup.backgroundImage->color.a, 0.5f);
}

TEST_F(PopupManagerTest, OpeningOfNoLengthEndsAtOnce) {
    PopupManager& manager = BuildManager({.openingDuration = 0});
    PopupBase& popup = manager.LoadPopup(PopupType::OfferCentered);
    // No step has run, so the opening must have finished inside LoadPopup.
    EXPECT_FALSE(popup.IsLoading());
    EXPECT_EQ(popup.midGroundImage->LocalScale(), Vec3(2));
    EXPECT_EQ(popup.backgroundImage->color.a, 0.5f);
}

TEST_F(PopupManagerTest, HidingAnOpeningPopupLeavesItWholeAndReadyToOpenAgain) {
    PopupManager& manager = BuildManager({.isPersistent = true});
    PopupBase& popup = manager.LoadPopup(PopupType::OfferCentered);
    StepSeconds(0.3);
    // Cuts the opening off at 0.3 of its one second. The panel must jump to its full scale, or the
    // partial one would be taken as the size to open to next time.
    manager.OnStoreOpened();
    EXPECT_FALSE(popup.IsLoading());
    EXPECT_EQ(popup.midGroundImage->LocalScale(), Vec3(2));
    manager.OnStoreClosed();
    popup.OnPopupClosed();

    int opened = 0;
    // Subscribed after the first opening, so it counts the reopening alone.
    popup.OnOpened.Subscribe(this, [&] { ++opened; });
    manager.LoadPopup(PopupType::OfferCentered);
    EXPECT_EQ(opened, 1);
    StepSeconds(1.1);
    // It opens to its resting scale, not to where the cut-short opening left it.
    EXPECT_EQ(popup.midGroundImage->LocalScale(), Vec3(2));
}

TEST_F(PopupManagerTest, CloseButtonShowsAsSetOrAfterItsDelay) {
    struct Case {
        bool hasCloseButton;
        float closeButtonDuration;
        bool shownAtBuild;
        bool shownLater;
    };
    // A delay outweighs the flag: with 2.5 seconds the button starts hidden and appears later
    // whether or not the flag is set. Without a delay the flag decides and nothing changes
    // afterwards.
    const Case cases[] = {
        {true, 0, true, true}, {false, 0, false, false}, {false, 2.5f, false, true}, {true, 2.5f, false, true}};
    std::vector<metagame::PopupTemplate> templates;
    for (int i = 0; i < 4; ++i) {
        // Each case needs a type of its own, since the manager picks templates by type and refuses
        // duplicates.
        const auto type = static_cast<PopupType>(i);
        templates.push_back({type, PopupTemplate(type, {.hasCloseButton = cases[i].hasCloseButton,
                                                        .closeButtonDuration = cases[i].closeButtonDuration})});
    }
    PopupManager& manager = BuildFrom(std::move(templates));
    std::vector<PopupBase*> popups;
    popups.reserve(4);
    for (int i = 0; i < 4; ++i) popups.push_back(&manager.LoadPopup(static_cast<PopupType>(i)));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(popups[i]->closeButton->Object().IsActiveSelf(), cases[i].shownAtBuild) << "case " << i;
    // Time stands at 2.4 seconds here and at 2.6 after the next step, either side of the 2.5
    // second delay.
    StepSeconds(2.4);
    EXPECT_FALSE(popups[2]->closeButton->Object().IsActiveSelf());
    StepSeconds(0.2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(popups[i]->closeButton->Object().IsActiveSelf(), cases[i].shownLater) << "case " << i;
}

TEST_F(PopupManagerTest, CloseLoadsTheQueuedPopupFirstAndHappensOnce) {
    PopupManager& manager = BuildManager({.openingDuration = 0});
    PopupBase& popup = manager.LoadPopup(PopupType::OfferCentered);
    manager.QueuePopup(PopupType::MiniOffer);
    // The load count starts at -1 so that a handler that never ran cannot pass for a count of
    // zero.
    int loadsSeenAtClose = -1, closes = 0;
    popup.OnClosed.Subscribe(this, [&] {
        ++closes;
        loadsSeenAtClose = static_cast<int>(manager.Object().GetAllInChildren<PopupBase>().size());
    });
    popup.OnCloseButtonClicked();
    popup.OnCloseButtonClicked();
    // Also closes the queued popup, which is still in its one-second opening; the handler on the
    // first popup must not run again.
    manager.CloseAllPopups();
    EXPECT_EQ(closes, 1);
    // The closing popup waits for destruction and is skipped; the queued one was there before the close ended.
    EXPECT_EQ(loadsSeenAtClose, 1);
    Step();
    EXPECT_TRUE(manager.Object().GetAllInChildren<PopupBase>().empty());
}

TEST_F(PopupManagerTest, ConfigurationFaultsAreRefused) {
    PopupManager& manager = BuildManager(PopupLook{});
    // No template was registered for this type, and the throw must come before any popup object is
    // added.
    EXPECT_THROW(manager.LoadPopup(PopupType::LessonMenu), std::logic_error);
    EXPECT_THROW(manager.CloseLessonPopup(), std::logic_error);
    EXPECT_TRUE(manager.Object().GetAllInChildren<PopupBase>().empty());

    // The Ref turns empty when its object is destroyed. After a step the second manager is gone
    // and the first still holds Instance.
    const Ref<PopupManager> second = &BuildManager(PopupLook{});
    Step();
    EXPECT_EQ(PopupManager::Instance.Get(), &manager);
    EXPECT_FALSE(second);

    expectedErrors = 1;
    // Emptied so that the next manager is not discarded as a second one, and its duplicate types
    // are reached and reported.
    PopupManager::Instance = {};
    BuildFrom({{PopupType::Offer, PopupTemplate(PopupType::Offer, {})},
               {PopupType::Offer, PopupTemplate(PopupType::Offer, {})}});
}

TEST_F(PopupManagerTest, OfferChoiceWaitsForItsLevel) {
    GameScene scene = GameScene::Build();
    Step();
    PopupManager& manager = BuildManager(PopupLook{});
    // The boundary lies between 1 and 2. The record is changed under one living manager, so the
    // answer has to be worked out on each call and not stored.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {7, true}};
    for (const auto& [levelNumber, isReached] : cases) {
        scene.game->Record().levelNumber = levelNumber;
        EXPECT_EQ(manager.IsOfferChoiceLevelReached(), isReached) << levelNumber;
    }
}

}  // namespace
}  // namespace test
