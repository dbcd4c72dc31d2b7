/*
 * Casts rays at one small scene, which the fixture's constructor builds anew for each test, and
 * compares the collider, point, normal and distance that come back. A table covers single hits;
 * the later tests cover the order of several hits and colliders that were moved, resized or marked
 * for destruction. No test here calls Step, so a query has to see changes made just before it.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace test {
namespace {

/// A floor of two triangles, 20 m square, at height 0, a box on layer 2, a trigger, and a body whose collider sits on
/// a child object.
class RaycastTest : public EngineTest {
protected:
    RaycastTest() {
        GameObject& floor = GameObject::Create("floor");
        const Vec3 corners[] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
        // The triangles share the diagonal from corner 0 to corner 2, and the table's floor rays
        // at x = z = 3 land exactly on it, so the seam must count as a hit too.
        const std::uint32_t triangles[] = {0, 2, 1, 0, 3, 2};
        floor.Add<MeshCollider>().SetTriangles(corners, triangles);

        GameObject& box = GameObject::Create("box");
        box.layer = 2;
        box.SetPosition({0, 1, 5}).Add<BoxCollider>();

        GameObject& trigger = GameObject::Create("trigger");
        trigger.SetPosition({0, 1, 2}).Add<SphereCollider>().isTrigger = true;

        GameObject& cart = GameObject::Create("cart");
        cart.SetPosition({6, 1, 0}).Add<Rigidbody>().isKinematic = true;
        // The child's world position is (6, 1, 0) + (0, 0, 3), so a ray along z meets the wheel at
        // 3 - 0.25 = 2.75.
        cart.AddChild("wheel", {0, 0, 3}).Add<SphereCollider>().radius = 0.25f;
    }
};

struct RayCase {
    Vec3 origin;
    Vec3 direction;
    std::uint32_t layerMask;
    QueryTriggers triggers;
    std::string hit;  ///< Empty for none.
    Vec3 point;
    Vec3 normal;
};

TEST_F(RaycastTest, FindsTheNearestColliderOnTheMask) {
    // The second row's direction has length 3, yet the expected distance stays in metres, so
    // directions need not be unit vectors.
    const RayCase cases[] = {
        {{0, 1, -5}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Ignore, "box", {0, 1, 4.5f}, {0, 0, -1}},
        {{0, 1, -5}, {0, 0, 3}, Physics::AllLayers, QueryTriggers::Collide, "trigger", {0, 1, 1.5f}, {0, 0, -1}},
        {{0, 1, -5}, {0, 0, 1}, ~(1u << 2), QueryTriggers::Ignore, "", {}, {}},
        {{3, 5, 3}, {0, -1, 0}, Physics::AllLayers, QueryTriggers::Ignore, "floor", {3, 0, 3}, {0, 1, 0}},
        {{3, -5, 3}, {0, 1, 0}, Physics::AllLayers, QueryTriggers::Ignore, "floor", {3, 0, 3}, {0, -1, 0}},
        {{6, 1, -2}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Ignore, "wheel", {6, 1, 2.75f}, {0, 0, -1}},
        {{0, 1, -5}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Ignore, "", {}, {}},  // Too short: below.
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const RayCase& each = cases[i];
        // The last row repeats the first with a length of 9: the box's face at z = 4.5 is 9.5 m
        // from the origin at z = -5, just out of reach.
        const float length = i + 1 == std::size(cases) ? 9 : Physics::Infinity;
        const auto hit = Physics::Raycast(each.origin, each.direction, length, each.layerMask, each.triggers);
        ASSERT_EQ(hit.has_value(), !each.hit.empty()) << "case " << i;
        if (!hit) continue;
        EXPECT_EQ(hit->collider->Object().name, each.hit) << "case " << i;
        EXPECT_LT(glm::distance(hit->point, each.point), 1e-3f) << "case " << i;
        EXPECT_LT(glm::distance(hit->normal, each.normal), 1e-3f) << "case " << i;
        EXPECT_NEAR(hit->distance, glm::distance(each.origin, each.point), 1e-3f) << "case " << i;
    }
}

TEST_F(RaycastTest, AllHitsComeNearestFirstAndSkipWhatAwaitsDestruction) {
    std::vector<std::string> names;
    for (const RaycastHit& hit :
         Physics::RaycastAll({0, 1, -5}, {0, 0, 1}, 20, Physics::AllLayers, QueryTriggers::Collide))
        names.push_back(hit.collider->Object().name);
    EXPECT_THAT(names, testing::ElementsAre("trigger", "box"));

    // Destroy only marks the object, as no Step follows. The lookup must find the trigger and not
    // the wheel, which has a sphere too.
    FindInScene<SphereCollider>()->Object().Destroy();
    const auto hit = Physics::Raycast({0, 1, -5}, {0, 0, 1}, 20, Physics::AllLayers, QueryTriggers::Collide);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().name, "box");
}

TEST_F(RaycastTest, FollowsCollidersThatMoveOrChangeSize) {
    GameObject& box = FindInScene<BoxCollider>()->Object();
    box.SetPosition({0, 1, 8});
    box.Get<BoxCollider>()->size = {1, 1, 4};
    const auto hit = Physics::Raycast({0, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // Centre 8 less half of the new depth 4.
    EXPECT_NEAR(hit->point.z, 6, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, {0, 0, 0}));
}

}  // namespace
}  // namespace test
