/*
 * Checks how named templates become scene copies and who is responsible for removing them. The
 * manager keeps a list of tracked copies that can be destroyed by id or all together, while free
 * and timed copies stay off that list. CloneObject handles sit on top: each asks the manager for a
 * copy of one name and later destroys its own. Destruction takes effect on a later step, so tests
 * either ask whether an object is awaiting it or step and then look at a Ref.
 */
#include "framework/spawning/instantiate_manager.h"

#include "framework/registry/singleton.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::CloneObject;
using framework::InstantiateManager;

// The manager member is initialised before the constructor body runs, so the spawner already
// exists when the registry is cleared and the templates are added. The registry is cleared again
// at the end to keep entries from reaching the next test.
class InstantiateManagerTest : public EngineTest {
protected:
    InstantiateManagerTest() {
        framework::Singleton::RemoveAll();
        manager.templates.push_back({"Crate", [](GameObject& root) -> GameObject& {
                                         root.AddChild("lid");
                                         return root;
                                     }});
        manager.templates.push_back({"Coin", [](GameObject& root) -> GameObject& { return root; }});
    }
    ~InstantiateManagerTest() override { framework::Singleton::RemoveAll(); }

    InstantiateManager& manager = GameObject::Create("spawner").Add<InstantiateManager>();
};

TEST_F(InstantiateManagerTest, TracksCopiesUntilDestroyedByIdOrAllTogether) {
    auto& parent = GameObject::Create("holder");
    GameObject* crate = manager.GetClone("Crate", false, 0, &parent);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name, "Crate");
    EXPECT_EQ(crate->Parent(), &parent);
    EXPECT_NE(crate->Find("lid"), nullptr);
    GameObject* second = manager.GetClone("Coin", false, 0);
    // With the default arguments the copy is not tracked, so the count stays at 2 and
    // DestroyAllClones later leaves this one alone.
    GameObject* free = manager.GetClone("Coin");
    EXPECT_EQ(manager.TrackedCount(), 2u);
    EXPECT_FALSE(manager.IsTracked(free->InstanceId()));

    manager.DestroyClone(crate->InstanceId());
    // The raw pointer can still be read here because no step has run since the destroy request.
    EXPECT_TRUE(crate->IsAwaitingDestruction());
    manager.DestroyAllClones();
    EXPECT_TRUE(second->IsAwaitingDestruction());
    EXPECT_FALSE(free->IsAwaitingDestruction());
    EXPECT_EQ(manager.TrackedCount(), 0u);
}

TEST_F(InstantiateManagerTest, ATimedCopyIsUntrackedAtOnceAndGoesOnItsTimer) {
    Ref<GameObject> timed = manager.GetClone("Coin", true, 2);
    ASSERT_TRUE(timed);
    EXPECT_EQ(manager.TrackedCount(), 0u);
    // Must not touch the timed copy. It is still alive after 1 second and gone after 2.5, on its
    // own 2 second timer.
    manager.DestroyAllClones();
    StepSeconds(1);
    EXPECT_TRUE(timed);
    StepSeconds(1.5);
    EXPECT_FALSE(timed);
}

TEST_F(InstantiateManagerTest, UnknownNamesAndLateTemplatesMakeNothing) {
    manager.GetClone("Coin", false, 0);
    EXPECT_EQ(manager.GetClone("Missing", false, 0), nullptr);
    // A template added after the first copy was made is not found, so the list has to be complete
    // before the first GetClone call. The constructor's additions come early enough.
    manager.templates.push_back({"Late", [](GameObject& root) -> GameObject& { return root; }});
    EXPECT_EQ(manager.GetClone("Late"), nullptr);
    EXPECT_EQ(manager.TrackedCount(), 1u);
    // An id that belongs to no tracked copy changes nothing.
    manager.DestroyClone(-5);
    EXPECT_EQ(manager.TrackedCount(), 1u);
}

TEST_F(InstantiateManagerTest, HandlesFindTheManagerAndDestroyTheirOwnCopy) {
    CloneObject event("Crate");
    CloneObject timed("Coin");
    CloneObject kept("Coin");
    Ref<GameObject> first = event.GetEventDependentClone();
    Ref<GameObject> second = timed.GetTimeDependentClone({1, 2, 3}, 5);
    Ref<GameObject> third = kept.GetEventDependentClone();
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(second->Position(), Vec3(1, 2, 3));

    Event<> onSomething;
    Event<int> onAnotherThing;
    onSomething.Subscribe(this, [&] { event.DestroyClone(); });
    onAnotherThing.Subscribe(this, [&](int id) { kept.DestroyClone(id); });
    // The handle receives the id through the event and matches it with its own copy, so only the
    // third object goes and the first survives the step.
    onAnotherThing.Raise(third->InstanceId());
    Step();
    EXPECT_FALSE(third);
    EXPECT_TRUE(first);
    onSomething.Raise();
    Step();
    EXPECT_FALSE(first);
    StepSeconds(5.5);
    EXPECT_FALSE(second);

    CloneObject empty("Coin");
    // A handle that has not made a copy accepts a destroy call without effect.
    empty.DestroyClone(7);
    // Once the manager is gone, a handle gets null instead of a copy.
    manager.Object().Destroy();
    Step();
    EXPECT_EQ(CloneObject("Coin").GetFreeClone(), nullptr);
}

}  // namespace
}  // namespace test
