/*
 * Lets a ball stand on a zone pad built from the content template and checks what the pad shows
 * while it is being paid for and once it is complete. StandingBall registers itself as a zone
 * target when enabled, and the zone takes its cost of 8 unit by unit. The number shown and the
 * scale of the fill disc are read at the half-way point, where a picture is drawn too.
 */
#include "content/kits/zone_template.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/world_text.h"
#include "gameplay/zones/zone_target.h"
#include "support/render_test.h"

namespace test {
namespace {

/// A ball that pays by standing still.
class StandingBall : public Component, public gameplay::IZoneTarget {
public:
    int InstanceID() const override { return Object().InstanceId(); }
    bool IsStationary() const override { return true; }
    int GetSpendableAmount() const override { return 10; }

private:
    void OnEnable() override { gameplay::ZoneTargetHelper::AddZoneTarget(*this); }
    void OnDisable() override { gameplay::ZoneTargetHelper::RemoveZoneTarget(*this); }
};

class ZoneLookTest : public RenderTest {
protected:
    // Derived members are destroyed before the base class, so texts goes before the renderer it
    // was built from.
    ZoneLookTest() : RenderTest(540, 960) { texts.emplace(*renderer); }

    std::optional<UiRenderer> texts;
};

TEST_F(ZoneLookTest, ThePadFillsWithGoldAndCountsTheCostDown) {
    gameplay::BaseZone* zone = nullptr;
    World::Get().Build([&] {
        AddCamera({0, 5, -6}, {0, 0.5f, 0});
        zone = &Instantiate(content::ZoneTemplate({"depot", "", false, 0, false}, 8));
    });
    StepSeconds(0.3);
    World::Get().Build([&] {
        auto material = std::make_shared<Material>("ball");
        material->SetMainColor(Color::Hex(0x4CD964));
        GameObject& ball =
            AddRenderer("ball", std::make_shared<const Mesh>(MakeSphere(0.4f)), material, {0, 0.4f, 0}).Object();
        ball.Add<SphereCollider>().radius = 0.4f;
        auto& body = ball.Add<Rigidbody>();
        // Kinematic and free of gravity, the ball stays where it was put, on the pad.
        body.isKinematic = true;
        body.useGravity = false;
        ball.Add<StandingBall>();
    });
    ASSERT_TRUE(StepUntil([&] { return zone->GetCurrentCost() == 4; }, 10));
    StepSeconds(0.3);
    const auto* count = zone->Object().GetInChildren<WorldText>();
    ASSERT_NE(count, nullptr);
    // The pad shows what is left, 8 - 4. The next unit must be more than 0.3 s away, or this would
    // already read 3.
    EXPECT_EQ(count->text, "4");
    const GameObject* disc = zone->Object().Find("fill");
    EXPECT_GT(disc->LocalScale().x, 0.3f);
    // The share paid is 4 / 8 = 0.5, which the disc may approach but not pass.
    EXPECT_LE(disc->LocalScale().x, 0.5f);
    SavePng(Draw(), "/tmp/zone.png");

    ASSERT_TRUE(StepUntil([&] { return zone->IsZoneCompleted; }, 10));
    EXPECT_FALSE(count->Object().IsActiveSelf()) << "a built zone shows no cost";
}

}  // namespace
}  // namespace test
