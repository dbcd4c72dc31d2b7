/*
 * Drops a ball onto a glass pane twice, once plain and once carrying a BreakableActor, and checks
 * that only the second shatters it. Breaking hides the whole piece, turns off the pane's collider
 * and hands the shard over to physics, after which the shard soon disappears.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/obstacles/breakables.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace gameplay;

using BreakablesTest = EngineTest;

/// A pane of glass 3 m up, with one shard, and a ball dropped through it.
struct Drop {
    BreakableController* glass = nullptr;
    Rigidbody* shard = nullptr;

    static Drop Build(bool ballBreaks) {
        Drop drop;
        World::Get().Build([&] {
            GameObject& pane = GameObject::Create("glass");
            pane.SetPosition({0, 3, 0});
            auto& trigger = pane.Add<BoxCollider>();
            trigger.isTrigger = true;
            trigger.size = {4, 0.2f, 4};
            drop.glass = &pane.Add<BreakableController>();
            drop.glass->mCollider = trigger;
            drop.glass->onePiece = pane.AddChild("whole");
            GameObject& piece = pane.AddChild("shard");
            drop.shard = &piece.Add<Rigidbody>();
            // Until the glass breaks the shard is inactive and kinematic, so nothing can move it;
            // the test reads isKinematic to see whether it was released.
            drop.shard->isKinematic = true;
            drop.shard->useGravity = false;
            piece.Add<BoxCollider>().size = Vec3(0.3f);
            piece.SetActive(false);
            drop.glass->pieceList = {*drop.shard};

            GameObject& ball = GameObject::Create("ball");
            ball.SetPosition({0, 6, 0});
            ball.Add<Rigidbody>();
            ball.Add<SphereCollider>();
            if (ballBreaks) ball.Add<BreakableActor>();
        });
        return drop;
    }
};

TEST_F(BreakablesTest, OnlyARegisteredBreakableActorShattersGlass) {
    for (const bool ballBreaks : {false, true}) {
        SCOPED_TRACE(ballBreaks ? "actor" : "plain ball");
        Drop drop = Drop::Build(ballBreaks);
        // A Ref turns false once its object is destroyed. The raw pointer in Drop can't tell, and
        // must not be used after the shard's second is up.
        Ref<Rigidbody> shard(*drop.shard);
        const bool broke = StepUntil([&] { return !drop.glass->onePiece->IsActiveSelf(); }, 2);
        EXPECT_EQ(broke, ballBreaks);
        EXPECT_EQ(drop.glass->mCollider->IsEnabled(), !ballBreaks);
        ASSERT_TRUE(shard);
        EXPECT_EQ(shard->isKinematic, !ballBreaks);
        if (ballBreaks) {
            // Two steps give the released shard time to pick up speed before it is measured.
            Step(2);
            EXPECT_GT(glm::length(shard->Velocity()), 1);
            StepSeconds(1.1);
            EXPECT_FALSE(shard);  // shards last a second
        }
        // The next pass builds its pane and ball in the same places, so everything from this one
        // has to go first.
        for (GameObject* root : World::Get().Roots()) root->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace test
