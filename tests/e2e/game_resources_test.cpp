#include "engine/render/particle_system.h"
#include "gameplay/effects/particle_manager.h"
#include "support/driver_test.h"

namespace test {
namespace {

/// How many effects play under the real ball.
std::size_t EffectsUnderTheBall() {
    std::size_t count = 0;
    for (const gameplay::ParticleManager* effects : FindAllInScene<gameplay::ParticleManager>())
        count += effects->Object().GetAllInChildren<engine::ParticleSystem>().size();
    return count;
}

using GameResourcesTest = DriverTest;

TEST_F(GameResourcesTest, TheBallPlaysItsEffectsFromTheGameManagersCatalogue) {
    auto driver = StartToFirstTouch();
    // What the costume wears from the start.
    const std::size_t worn = EffectsUnderTheBall();
    Run(*driver, "auto on");
    // The first gems and balls come within seconds; each of them plays a named effect from the catalogue.
    const Json state = StepUntil(*driver, [&](const Json&) { return EffectsUnderTheBall() > worn; }, 60 * 20);
    EXPECT_GT(EffectsUnderTheBall(), worn);
    EXPECT_GT(state["ball"]["number"].get<int>(), 1);
    EXPECT_EQ(state["errors"], 0);
}

}  // namespace
}  // namespace test
