/*
 * Runs a tutorial manager with two steps and checks which objects are switched on or off when a
 * tutorial completes. The scene is built in one go, the manager is then fetched as a singleton,
 * and a completion is expected to reach the matching step's object lists and its own event. A
 * tutorial that belongs to no step is reported in the log.
 */
#include "framework/registry/singleton.h"
#include "metagame/tutorial/idle_tutorial.h"
#include "support/engine_test.h"

namespace test {
namespace {

using metagame::IdleTutorial;
using metagame::IdleTutorialManager;

using IdleTutorialTest = EngineTest;

TEST_F(IdleTutorialTest, StepsOpenAndCloseTheirObjectsAndStrangersAreReported) {
    IdleTutorial* move = nullptr;
    IdleTutorial* buy = nullptr;
    IdleTutorial* stranger = nullptr;
    GameObject *shop = nullptr, *hint = nullptr, *both = nullptr;
    World::Get().Build([&] {
        GameObject& root = GameObject::Create("tutorial");
        move = &root.AddChild("move").Add<IdleTutorial>();
        buy = &root.AddChild("buy").Add<IdleTutorial>();
        stranger = &root.AddChild("stranger").Add<IdleTutorial>();
        shop = &root.AddChild("shop");
        hint = &root.AddChild("hint");
        both = &root.AddChild("both");
        auto& manager = root.Add<IdleTutorialManager>();
        manager.tutorialItemList.resize(2);
        manager.tutorialItemList[0].tutorial = move;
        manager.tutorialItemList[0].objectsToOpen = {shop};
        manager.tutorialItemList[0].objectsToClose = {hint};
        manager.tutorialItemList[1].tutorial = buy;
        // One object in both lists makes the order visible: it ends up inactive only if closing
        // follows opening.
        manager.tutorialItemList[1].objectsToOpen = {both};
        manager.tutorialItemList[1].objectsToClose = {both};
    });
    auto* manager = framework::Singleton::Get<IdleTutorialManager>();
    ASSERT_NE(manager, nullptr);
    // Objects listed for opening are already hidden after the build, while hint, listed only for
    // closing, is still active.
    EXPECT_FALSE(shop->IsActiveSelf());
    EXPECT_FALSE(both->IsActiveSelf());
    EXPECT_TRUE(hint->IsActiveSelf());

    int firstDone = 0;
    manager->tutorialItemList[0].OnTutorialComplete.Subscribe(this, [&] { ++firstDone; });
    move->TutorialComplete();
    EXPECT_TRUE(shop->IsActiveSelf());
    EXPECT_FALSE(hint->IsActiveSelf());
    move->TutorialComplete();
    EXPECT_EQ(firstDone, 2) << "a step may complete again";

    buy->TutorialComplete();
    EXPECT_FALSE(both->IsActiveSelf()) << "closing runs last";

    // No step holds the stranger, so the handler is subscribed by hand to let its completion reach
    // the manager.
    stranger->OnTutorialComplete.Subscribe(manager, &IdleTutorialManager::HandleTutorialComplete);
    stranger->TutorialComplete();
    EXPECT_THAT(logLines, testing::Contains("strangermust be added tutorial manager!"));
    EXPECT_TRUE(shop->IsActiveSelf());
}

}  // namespace
}  // namespace test
