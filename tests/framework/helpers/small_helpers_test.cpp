/*
 * Collects tests for small independent parts: interpolation formulas, coloured log text, a
 * dictionary stored as two lists, manager start-up, score arithmetic and the registry of live
 * objects. The pure functions are checked directly, while the tests based on EngineTest create
 * objects and, where needed, step the world. In the registry test, each check depends on which
 * objects have been added, removed or destroyed before it.
 */
#include "framework/data/manager_handler.h"
#include "framework/data/resource_container.h"
#include "framework/data/serialized_dictionary.h"
#include "framework/helpers/debug_log.h"
#include "framework/helpers/formula.h"
#include "framework/helpers/live_objects.h"
#include "framework/score/score_manager.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::DebugHelpers;
using framework::Formula1;

TEST(FormulaTest, MapsAndArcs) {
    EXPECT_EQ(Formula1::Map(5, 0, 10, 0, 100), 50);
    // Map extends past its input range, 15 of 10 giving 150, where ClampedMap stops at 100.
    EXPECT_EQ(Formula1::Map(15, 0, 10, 0, 100), 150);
    EXPECT_EQ(Formula1::ClampedMap(15, 0, 10, 0, 100), 100);
    EXPECT_EQ(Formula1::ClampedMap(-1, 0, 10, 0, 100), 0);
    // An input range of zero width gives the lower output bound rather than dividing by zero.
    EXPECT_EQ(Formula1::Map(3, 2, 2, 7, 9), 7);
    EXPECT_EQ(Formula1::ClampedMap(2, 2, 2, 7, 9), 7);
    EXPECT_FLOAT_EQ(Formula1::OutSine(0, 1), 1);
    EXPECT_FLOAT_EQ(Formula1::SquareRoot(0, 4), 36);
    EXPECT_EQ(framework::Formula2::SmoothCurve({0, 0}, {10, 0}, 2, 0.5f), Vec2(5, 2));
    // Beyond the end, the point along the line stops at 10, but the arc goes on: 4 × 2 × 1.5 × (1
    // - 1.5) = -6.
    EXPECT_EQ(framework::Formula2::SmoothCurve({0, 0}, {10, 0}, 2, 1.5f), Vec2(10, -6));
    // The arc height goes into z here, while y is the plain midpoint between 0 and 4.
    EXPECT_EQ(framework::Formula3::SmoothCurveZ({0, 0, 0}, {0, 4, 0}, 1, 0.5f), Vec3(0, 2, 1));
}

TEST(DebugLogTest, InlineTagsColourThePiecesThatFollowThem) {
    struct Case {
        std::string message, expected;
    };
    // Text before the first tag takes that tag's colour. Tags are matched in upper case; the
    // lower-case one yields an empty result, whereas text without a tag comes back unchanged.
    const Case cases[] = {
        {"RGBA(1,0,0,1)Hello RGBA(0,1,0,1)World", "<color=#FF0000FF>Hello </color><color=#00FF00FF>World</color>"},
        {"Start RGBA(1,0,0,1)Hello", "<color=#FF0000FF>Start </color><color=#FF0000FF>Hello</color>"},
        {"rgba(1,0,0,1)Hi", ""},
        {"plain", "plain"},
    };
    for (const Case& test : cases) EXPECT_EQ(DebugHelpers::GetColoredMessage(test.message), test.expected);
    EXPECT_EQ(DebugHelpers::GetMessage("x"), "<color=#FFF247FF> <<HALVEX>> </color> x");
    // An alpha of 0.5 is 127.5 of 255, written as hexadecimal 80 (128).
    EXPECT_EQ(DebugHelpers::GetMessage("x", {0, 0, 1, 0.5f}),
              "<color=#FFF247FF> <<HALVEX>> </color><color=#0000FF80>x</color>");
}

TEST(SerializedDictionaryTest, StoresAsTwoListsAndRefusesUnequalOnes) {
    framework::SerializedDictionary<std::string, int> map;
    // Inserted out of order on purpose: the lists come out sorted by key, with each value at the
    // index of its key.
    map["b"] = 2;
    map["a"] = 1;
    map["c"] = 3;
    const auto restored = FromJsonText<framework::SerializedDictionary<std::string, int>>(ToJsonText(map));
    EXPECT_EQ(ToJsonText(map), R"({"keys":["a","b","c"],"values":[1,2,3]})");
    using Map = std::map<std::string, int>;
    // The casts select the comparison of the underlying std::map.
    EXPECT_EQ(static_cast<const Map&>(restored), static_cast<const Map&>(map));
    try {
        FromJsonText<framework::SerializedDictionary<std::string, int>>(R"({"keys":["a","b"],"values":[1,2,3]})");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("there are 2 keys and 3 values after deserialization."));
    }
}

// Counts its starts instead of only noting them, so that a manager started twice would be noticed.
class CountingManager : public Component, public framework::IManager {
public:
    void Init() override { ++inits; }
    bool IsInit() const override { return inits > 0; }
    int inits = 0;
};

using ManagerHandlerTest = EngineTest;

TEST_F(ManagerHandlerTest, CopiesEachListedTemplateBelowItselfAndStartsTheManagersInIt) {
    auto resources = std::make_shared<framework::ResourceContainer>();
    // A template is a function that fills the object it is given. The nested manager checks that
    // starting reaches below the template's root.
    const auto managerTemplate = [](GameObject& root) -> GameObject& {
        root.name = "managers";
        root.Add<CountingManager>();
        root.AddChild("nested").Add<CountingManager>();
        return root;
    };
    // Listing the same template twice must give two separate copies: two children with two
    // managers each, four in all.
    resources->managerContainer.managerList = {managerTemplate, managerTemplate};
    framework::ManagerHandler* handler = nullptr;
    World::Get().Build([&] {
        handler = &GameObject::Create("handler").Add<framework::ManagerHandler>();
        handler->resourceContainer = resources;
    });
    Step(2);
    const auto managers = handler->Object().GetAllInChildren<CountingManager>();
    ASSERT_EQ(managers.size(), 4u);
    for (const CountingManager* manager : managers) EXPECT_EQ(manager->inits, 1);
    EXPECT_EQ(handler->Object().Children().size(), 2u);
}

using ScoreManagerTest = EngineTest;

TEST_F(ScoreManagerTest, SumsSaturateAndTheLevelScoreNeverGoesNegative) {
    auto& score = GameObject::Create("score").Add<framework::ScoreManager>();
    std::vector<std::string> told;
    score.OnScoreIncreased.Subscribe(this, [&] { told.push_back("increased " + std::to_string(score.GameScore())); });
    score.OnScoreIncreasedAction.Subscribe(this, [&] { told.emplace_back("action"); });
    // An increase of zero still raises both events, whereas the decrease below raises neither.
    score.IncreaseScore(0);
    score.IncreaseScore(30);
    score.DecreaseScore(50);
    // 0 + 30 - 50 leaves the total at -20, while the level score stops at 0.
    EXPECT_EQ(score.GameScore(), -20);
    EXPECT_EQ(score.LevelScore(), 0);
    EXPECT_THAT(told, testing::ElementsAre("increased 0", "action", "increased 30", "action"));

    // One below the limit, so adding 10 would overflow an int; the result has to stay at the
    // maximum. The lower limit is checked the same way.
    score.SetScore(std::numeric_limits<int>::max() - 1);
    score.IncreaseScore(10);
    EXPECT_EQ(score.GameScore(), std::numeric_limits<int>::max());
    score.SetScore(std::numeric_limits<int>::min() + 1);
    score.DecreaseScore(10);
    EXPECT_EQ(score.GameScore(), std::numeric_limits<int>::min());
}

class Registered : public Component, public framework::IHalvexObject {
public:
    int InstanceID() const override { return Object().InstanceId(); }
};
// Has the same interface as its base but a type of its own, to show that the registry looks up by
// the exact class named.
class Other : public Registered {};

using LiveObjectsTest = EngineTest;

TEST_F(LiveObjectsTest, ObjectsAreFoundByClassAndIdUntilTheyLeave) {
    using framework::HalvexObjectHelper;
    auto& a = GameObject::Create("a").Add<Registered>();
    int count = -1;
    // The count reports failure while nothing of the class has been added. At the end of the test
    // it succeeds with 0, as the class is known by then.
    EXPECT_FALSE(HalvexObjectHelper::TryToGetObjCount<Registered>(count));
    int added = 0;
    bool foundWhileLeaving = false;
    HalvexObjectHelper::OnAddObject().Subscribe(this, [&](std::type_index, int) { ++added; });
    // Looks the object up from inside the removal event, which must be raised while the object can
    // still be found.
    HalvexObjectHelper::OnRemoveObject().Subscribe(this, [&](std::type_index, int id) {
        Registered* found = nullptr;
        foundWhileLeaving = HalvexObjectHelper::TryToGetObj<Registered>(id, found);
    });
    HalvexObjectHelper::AddObj<Registered>(a);
    // Adding the same object again is ignored and raises no second event.
    HalvexObjectHelper::AddObj<Registered>(a);
    EXPECT_EQ(added, 1);
    Other* other = nullptr;
    EXPECT_FALSE(HalvexObjectHelper::TryToGetObj<Other>(a.InstanceID(), other));

    framework::HalvexObjectListTracker<Registered> tracker;
    EXPECT_EQ(tracker.CurrentList().size(), 1u);
    auto& b = GameObject::Create("b").Add<Registered>();
    HalvexObjectHelper::AddObj<Registered>(b);
    // PureCurrentList returns the list as last brought up to date, so b is missing until
    // CurrentList refreshes it.
    EXPECT_EQ(tracker.PureCurrentList().size(), 1u);
    EXPECT_EQ(tracker.CurrentList().size(), 2u);
    auto& c = GameObject::Create("c").Add<Registered>();
    HalvexObjectHelper::AddObj<Registered>(c);
    // Added and removed between two reads of the tracker, so c must not appear in its list.
    HalvexObjectHelper::RemoveObj<Registered>(c);
    EXPECT_THAT(tracker.CurrentList(), testing::ElementsAre(&a, &b));

    HalvexObjectHelper::RemoveObj<Registered>(a);
    EXPECT_TRUE(foundWhileLeaving);
    Registered* found = nullptr;
    EXPECT_FALSE(HalvexObjectHelper::TryToGetObj<Registered>(a.InstanceID(), found));

    // One destroyed without leaving is not found either.
    b.Object().Destroy();
    Step();
    EXPECT_TRUE(HalvexObjectHelper::TryToGetObjCount<Registered>(count));
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace test
