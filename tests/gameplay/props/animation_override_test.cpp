/*
 * Checks that AnimationOverrideHandler gives an object's animator one clip out of each configured
 * list of variants. MakeDancer builds an object with an Animator, a controller and the handler;
 * the clips from Side hold the child at different x positions, so the pose after a step tells
 * which clip plays. One case builds many dancers to see the spread of picks, the other leaves out
 * the animator and reads the log.
 */
#include "gameplay/props/animation_override_handler.h"
#include "support/engine_test.h"

#include <set>

namespace test {
namespace {

using namespace gameplay;
using AnimationOverrideTest = EngineTest;

/// A clip that holds the model `x` metres to the side.
std::shared_ptr<const AnimationClip> Side(std::string name, float x) {
    // The track's path "model" has to match the child's name in MakeDancer, and component 0 is the
    // x that is read back from the pose.
    return std::make_shared<AnimationClip>(
        AnimationClip{std::move(name), {{"model", AnimatedProperty::Position, 0, Curve::Constant(0, 1, x)}}, true});
}

// Plain pointers into the world, for use until root is destroyed, which the loop below does at the
// end of each round.
struct Dancer {
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    AnimationOverrideHandler* handler = nullptr;
};

/// An object whose animator idles and waves; the idle has two variants, the wave a list of one clip.
Dancer MakeDancer(const std::shared_ptr<const AnimationClip>& idle, const std::shared_ptr<const AnimationClip>& wave,
                  const std::vector<std::shared_ptr<const AnimationClip>>& idleVariants) {
    Dancer dancer;
    World::Get().Build([&] {
        dancer.root = &GameObject::Create("dancer");
        dancer.model = &dancer.root->AddChild("model");
        auto controller = std::make_shared<AnimatorController>();
        // Idle is listed twice to give the handler a duplicate to drop: three entries, two
        // distinct clips.
        controller->clips = {idle, wave, idle};
        controller->states = {{"Idle", "Idle"}, {"Wave", "Wave"}};
        auto& animator = dancer.root->Add<Animator>();
        animator.controller = controller;
        animator.BindFloat("Blink", [](float) {});
        dancer.handler = &dancer.root->Add<AnimationOverrideHandler>();
        dancer.handler->animationMembers = {{"idle", idleVariants}, {"wave", {wave}}};
    });
    return dancer;
}

TEST_F(AnimationOverrideTest, EachMadeObjectPlaysOneOfItsMembersVariantsAndAListOfOneKeepsItsClip) {
    const auto idle = Side("Idle", 0);
    const auto wave = Side("Wave", 5);
    const std::vector<std::shared_ptr<const AnimationClip>> variants = {idle, Side("IdleLeft", -1),
                                                                        Side("IdleRight", 1)};
    std::set<float> idlePoses;
    // If the three variants are equally likely, 30 rounds miss one of them with a chance of about
    // 3 * (2/3)^30, or 1.6 in 100,000.
    for (int made = 0; made < 30; ++made) {
        const Dancer dancer = MakeDancer(idle, wave, variants);
        const AnimationOverrideHandler& handler = *dancer.handler;
        ASSERT_EQ(handler.AnimationClips().size(), 2u) << "each clip of the controller once";
        EXPECT_THAT(handler.AnimatorLayerNames(), testing::ElementsAre(std::string(Animator::LayerName)));
        EXPECT_THAT(handler.AnimatorParameterNames(), testing::ElementsAre("Blink"));
        EXPECT_EQ(handler.OverrideController().Find("Wave"), wave);
        const auto picked = handler.OverrideController().Find("Idle");
        // Compares shared pointers, so the pick has to be one of these very clip objects and not
        // an equal copy.
        EXPECT_TRUE(std::ranges::find(variants, picked) != variants.end());

        Step();
        idlePoses.insert(dancer.model->LocalPosition().x);
        dancer.root->Get<Animator>()->Play("Wave");
        Step();
        EXPECT_FLOAT_EQ(dancer.model->LocalPosition().x, 5);
        dancer.root->Destroy();
        Step();
    }
    EXPECT_EQ(idlePoses, (std::set<float>{-1, 0, 1})) << "every variant, the clip itself too, gets picked";
}

TEST_F(AnimationOverrideTest, AnObjectWithoutAnAnimatorIsLeftAsItIsAndSaysSo) {
    AnimationOverrideHandler* handler = nullptr;
    World::Get().Build([&] { handler = &GameObject::Create("statue").Add<AnimationOverrideHandler>(); });
    Step();
    EXPECT_TRUE(handler->AnimationClips().empty());
    EXPECT_TRUE(handler->OverrideController().overrides.empty());
    ASSERT_FALSE(logLines.empty());
    EXPECT_THAT(logLines.back(), testing::HasSubstr("Animator component is null"));
}

}  // namespace
}  // namespace test
