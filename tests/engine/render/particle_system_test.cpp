/*
 * Checks when particles are born, how they move and when they and their object go away. Tests set
 * up a system, advance simulated time and then read the particle count or positions. A system
 * added to a live object may start before its fields are set, so tests either tune it inside a
 * builder, restart it, or switch off its automatic play and emit by hand.
 */
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ParticleSystemTest = EngineTest;

/// Tuned in a builder, so that it comes to life with its tuning.
ParticleSystem& Spawn(std::function<void(ParticleSystem&)> tune) {
    // Filled in while `Instantiate` runs the builder, which has to happen before it returns, as
    // the pointer is dereferenced right after.
    ParticleSystem* made = nullptr;
    Instantiate([&](GameObject& object) -> GameObject& {
        made = &object.Add<ParticleSystem>();
        tune(*made);
        return object;
    });
    return *made;
}

TEST_F(ParticleSystemTest, BurstsComeAtTheirTimeEachCycleAndTheRateFillsBetween) {
    struct Case {
        const char* name;
        bool isLooping;
        float rate;
        std::vector<ParticleBurst> bursts;
        double seconds;
        int emitted;
    };
    // The rate case of 3 seconds expects only 20 particles, so a cycle lasts one second by
    // default. In 2.25 looping seconds the burst at 0 comes at 0, 1 and 2 and the one at 0.5 comes
    // twice: 3 * 5 + 2 = 17.
    const Case cases[] = {
        {"burst at the start", false, 0, {{0, 12}}, 0, 12},
        {"later burst not yet", false, 0, {{0.5f, 7}}, 0.4, 0},
        {"later burst", false, 0, {{0.5f, 7}}, 0.6, 7},
        {"rate for half a second", false, 20, {}, 0.5, 10},
        {"rate stops with the cycle", false, 20, {}, 3, 20},
        {"loop repeats its bursts", true, 0, {{0, 5}, {0.5f, 1}}, 2.25, 3 * 5 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = GameObject::Create("effect");
        ParticleSystem& system = object.Add<ParticleSystem>();
        system.isLooping = c.isLooping;
        system.rateOverTime = c.rate;
        system.bursts = c.bursts;
        // Nothing dies during a case and the cap stays out of reach, so the live count equals the
        // number emitted.
        system.startLifetime = Vec2(100);
        system.maxParticles = 1000;
        // Restarts the cycle, so that the burst at time 0 is taken from this case's settings.
        system.Stop(true);
        system.Play();
        StepSeconds(c.seconds);
        EXPECT_NEAR(system.ParticleCount(), c.emitted, 1);
        object.Destroy();
        Step();
    }
}

TEST_F(ParticleSystemTest, ParticlesDieOfAgeAndTheStopActionDestroysTheObjectOnceAllAreGone) {
    ParticleSystem& system = Spawn([](ParticleSystem& tuned) {
        tuned.bursts = {{0, 40}};
        tuned.startLifetime = {0.5f, 1.0f};
        tuned.stopAction = StopAction::Destroy;
        tuned.maxParticles = 30;
    });
    const Ref<GameObject> watched(system.Object());
    // No step has run yet: the burst at time 0 comes as the system comes to life, and 40 are cut
    // to 30.
    EXPECT_EQ(system.ParticleCount(), 30) << "capped";
    StepSeconds(0.75);
    EXPECT_GT(system.ParticleCount(), 0);
    EXPECT_LT(system.ParticleCount(), 30);
    EXPECT_TRUE(watched);
    // Now 1.25 seconds in, past the longest lifetime of 1 second.
    StepSeconds(0.5);
    EXPECT_FALSE(watched);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndFallWhileLocalOnesMoveWithTheObject) {
    auto& object = GameObject::Create("emitter");
    ParticleSystem& local = object.Add<ParticleSystem>();
    ParticleSystem& world = object.Add<ParticleSystem>();
    // With no speed and no radius, particles start at the object's origin and gravity alone moves
    // them. Without automatic play, `Emit` makes the single particle that index 0 refers to.
    for (ParticleSystem* system : {&local, &world}) {
        system->playOnEnable = false;
        system->startSpeed = Vec2(0);
        system->shapeRadius = 0;
        system->startLifetime = Vec2(10);
        system->gravity = 1;
    }
    world.simulationSpace = SimulationSpace::World;
    object.SetPosition({5, 0, 0}).SetLocalScale(2);
    local.Emit(1);
    world.Emit(1);
    EXPECT_EQ(world.Particles()[0].size, local.Particles()[0].size * 2) << "world size takes the scale at birth";
    object.SetPosition({20, 0, 0});
    StepSeconds(1);
    // Fallen by about g/2 · t² in one second, either way.
    const Vec3 worldParticle = world.Particles()[0].position;
    EXPECT_NEAR(worldParticle.x, 5, 1e-4f);
    EXPECT_NEAR(worldParticle.y, -9.81f / 2, 0.2f);
    // The transform doubles local offsets, so the particle must fall about 2.45 local units to
    // land 4.9 world units lower.
    const Vec3 localParticle = object.TransformPoint(local.Particles()[0].position);
    EXPECT_NEAR(localParticle.x, 20, 1e-4f);
    EXPECT_NEAR(localParticle.y, -9.81f / 2, 0.2f) << "local space falls in world units after the object's scale";
}

TEST_F(ParticleSystemTest, StopEmitsNoMoreAndClearEmptiesAtOnce) {
    auto& object = GameObject::Create("stream");
    ParticleSystem& system = object.Add<ParticleSystem>();
    system.isLooping = true;
    system.rateOverTime = 30;
    system.startLifetime = Vec2(0.5f);
    StepSeconds(1);
    EXPECT_TRUE(system.IsPlaying());
    // Births and deaths balance at rate times lifetime: 30 * 0.5 = 15.
    EXPECT_NEAR(system.ParticleCount(), 15, 2);
    system.Stop();
    const int left = system.ParticleCount();
    Step();
    EXPECT_LE(system.ParticleCount(), left);
    EXPECT_TRUE(system.IsAlive());
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
    // Long enough for about 15 new particles if the system were still emitting.
    StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 0);
}

}  // namespace
}  // namespace test
