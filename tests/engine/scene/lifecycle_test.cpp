/*
 * Checks the order of component callbacks and what happens to objects that are destroyed, fail,
 * change parent or live through a scene load. A probe component writes its object's name and the
 * callback into a shared list, which tests compare after stepping frames. Destruction is deferred:
 * an object marked in a frame is still there until that frame ends, and several tests depend on
 * that gap.
 */
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;

// Grows across the tests of one run, so a test that compares the whole list must start from an
// empty one.
std::vector<std::string> calls;

class Probe : public Component {
public:
    explicit Probe(int order = 0) { executionOrder = order; }
    std::function<void()> onUpdate;

private:
    void Note(std::string_view step) { calls.push_back(fmt::format("{} {}", Object().name, step)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Noted before the hook runs, so an update whose hook throws is still in the list.
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, TemplateComesToLifeWhenWhollyBuiltAndInExecutionOrder) {
    GameObject& root = Instantiate([](GameObject& object) -> GameObject& {
        // "b" is added first, yet "a" comes first through its lower order. The hidden probe
        // appears nowhere below, not even with "create".
        object.AddChild("b").Add<Probe>();
        object.AddChild("a").Add<Probe>(-1);
        object.AddChild("hidden").Add<Probe>().Object().SetActive(false);
        calls.emplace_back("built");
        return object;
    });
    Step();
    root.Destroy();
    Step();
    // Each phase finishes for both probes before the next begins, and teardown runs in the reverse
    // order.
    EXPECT_THAT(calls,
                ElementsAre("built", "a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                            "b update", "a late", "b late", "b disable", "a disable", "b destroy", "a destroy"));
}

TEST_F(LifecycleTest, ObjectDestroyedInACallbackLastsToTheFrameEndButIsNotFoundOrUpdated) {
    auto& killer = GameObject::Create("killer").Add<Probe>();
    const Ref<Probe> victim = GameObject::Create("victim").Add<Probe>();
    Step();
    calls.clear();
    killer.onUpdate = [&] {
        victim->Object().Destroy();
        // The hook destroys the component that owns it. It can go on running because the component
        // lasts until the end of the frame.
        killer.Destroy();
        EXPECT_TRUE(victim);
        EXPECT_EQ(FindInScene<Probe>(), nullptr);
    };
    Step();
    EXPECT_THAT(calls,
                ElementsAre("killer update", "killer disable", "killer destroy", "victim disable", "victim destroy"));
    EXPECT_FALSE(victim);
    // Using a reference whose target is gone throws instead of reaching freed memory.
    EXPECT_THROW(victim->Destroy(), std::logic_error);
}

TEST_F(LifecycleTest, ExceptionIsCountedWithTheComponentNamedAndTheFrameGoesOn) {
    GameObject::Create("a").Add<Probe>().onUpdate = [] { throw std::runtime_error("broken"); };
    GameObject::Create("b").Add<Probe>();
    Step();
    EXPECT_THAT(calls, testing::Contains("b update"));
    EXPECT_THAT(logLines, ElementsAre(testing::EndsWith("Probe: broken")));
    // Declares the logged error as intended by this test.
    expectedErrors = 1;
}

TEST_F(LifecycleTest, ChildRescuedFromADestroyedParentKeepsItsWorldPose) {
    GameObject& parent = GameObject::Create("parent").SetPosition({1, 2, 3}).SetLocalEulerAngles({0, 90, 0});
    // The local offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), and moved by the parent to (3, 2, 3).
    const Ref<GameObject> child = parent.SetLocalScale(2).AddChild("child", {0, 0, 1});
    parent.Destroy();
    // Must come before the step: at the frame's end the child would go with its parent.
    child->SetParent(nullptr);
    Step();
    ASSERT_TRUE(child);
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_NEAR(child->EulerAngles().y, 90, 1e-3f);
    // The parent's scale of 2 has moved into the child's own.
    EXPECT_EQ(child->LocalScale(), Vec3(2));
}

TEST_F(LifecycleTest, SceneLoadSparesOnlyKeptObjects) {
    const Ref<GameObject> kept = GameObject::Create("kept");
    const Ref<GameObject> other = GameObject::Create("other");
    kept->KeepAcrossLoads();
    Scenes::Register("Next", [] { GameObject::Create("new").Add<Probe>(); });
    Scenes::Load("Next");
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
    EXPECT_NE(FindInScene<Probe>(), nullptr);
    EXPECT_THROW(Scenes::Load(1), std::invalid_argument);
}

}  // namespace
}  // namespace test
