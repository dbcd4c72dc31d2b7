/*
 * Walks characters through a queue at a desk: they head for a free point, wait, go to the desk,
 * turn and are served after a set time. The queue object holds the points and the number waiting,
 * while each follower keeps its own place and target. The tests make the calls in that order
 * themselves and step the world until a character arrives, because walking, turning and serving
 * all take simulated time. They also cover the line moving up, missing components, a full line and
 * stopped time.
 */
#include "framework/ai/queue_follower.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::AIQueueFollower;
using framework::AIQueueObject;

/// A desk with four queue points one metre apart along -z, and characters that walk there.
class QueueAgentsTest : public EngineTest {
protected:
    QueueAgentsTest() {
        World::Get().Build([&] {
            GameObject& desk = GameObject::Create("desk");
            queue = &desk.Add<AIQueueObject>();
            queue->interactionTime = 2;
            queue->targetTransform = desk.AddChild("served", {0, 0, 1});
            GameObject& facing = desk.AddChild("facing");
            // This yaw of 90 degrees is what the first test expects a character to turn to at the
            // desk.
            facing.SetLocalEulerAngles({0, 90, 0});
            queue->interactionTransform = facing;
            // The order of the list is the order of the line: index 0 is at z = -1, next to the
            // desk, and index 3 is at z = -4.
            for (int i = 0; i < 4; ++i)
                queue->queuePoints.push_back(desk.AddChild("point" + std::to_string(i), {0, 0, -1.0f - i}));
        });
    }

    // Makes a character with all the parts a follower needs. One without the agent and the
    // interaction handler ends up disabled, as the test of missing parts shows.
    AIQueueFollower& AddCharacter(std::string name, Vec3 position) {
        AIQueueFollower* follower = nullptr;
        World::Get().Build([&] {
            GameObject& character = GameObject::Create(std::move(name));
            character.SetPosition(position);
            character.Add<framework::NavMeshAgent>().speed = 4;
            character.Add<framework::AIAgentMover>();
            character.Add<framework::AIInteractionHandler>();
            follower = &character.Add<AIQueueFollower>();
            follower->QueueObject = queue;
        });
        // Build has to run the lambda before it returns, or the pointer would still be null here.
        return *follower;
    }

    Vec3 Point(int index) const { return queue->queuePoints[static_cast<std::size_t>(index)]->Position(); }

    AIQueueObject* queue = nullptr;
};

TEST_F(QueueAgentsTest, ACharacterQueuesWalksUpTurnsAndIsServedForTheInteractionTime) {
    AIQueueFollower& first = AddCharacter("first", {5, 0, -6});
    AIQueueFollower& second = AddCharacter("second", {-5, 0, -6});
    first.GoToQueue();
    second.GoToQueue();
    // Both aim for the first point because walking there reserves nothing. A place is taken, and
    // the count raised, only by WaitInQueue.
    EXPECT_EQ(first.TargetQueuePosition, Point(0));
    EXPECT_EQ(second.TargetQueuePosition, Point(0));

    ASSERT_TRUE(StepUntil([&] { return glm::distance(first.Object().Position(), Point(0)) < 0.01f; }, 5));
    first.WaitInQueue();
    EXPECT_EQ(queue->QueueCount, 1);
    // The second character is still on its way when the first takes the place, and is sent on to
    // the next point without a new call to GoToQueue.
    EXPECT_EQ(second.LocalQueueCount, 1);
    EXPECT_EQ(second.TargetQueuePosition, Point(1));
    ASSERT_TRUE(StepUntil([&] { return glm::distance(second.Object().Position(), Point(1)) < 0.01f; }, 5));
    second.WaitInQueue();
    EXPECT_EQ(queue->QueueCount, 2);

    first.GoToQueueTarget();
    ASSERT_TRUE(StepUntil([&] { return glm::distance(first.Object().Position(), Vec3(0, 0, 1)) < 0.01f; }, 5));
    first.RotateToQueueInteraction();
    EXPECT_FALSE(first.IsInQueue);
    ASSERT_TRUE(StepUntil([&] { return std::abs(first.Object().EulerAngles().y - 90) < 0.01f; }, 1));

    int served = 0;
    queue->OnInteraction().Subscribe(this, [&](Component&) { ++served; });
    first.InteractWithQueueTarget();
    // The interaction time is 2 seconds, so 1.9 must not be enough and 2.1 in total must be. Being
    // served also takes the character out of the count, from 2 to 1.
    StepSeconds(1.9);
    EXPECT_EQ(served, 0);
    StepSeconds(0.2);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(queue->QueueCount, 1);
    EXPECT_EQ(first.LocalQueueCount, 0);
    EXPECT_TRUE(first.InteractionHandler->IsInteractedWithTarget);
}

TEST_F(QueueAgentsTest, TheLineStepsForwardOnlyForWaitingCharacters) {
    AIQueueFollower& front = AddCharacter("front", {0, 0, -1});
    AIQueueFollower& back = AddCharacter("back", {0, 0, -2});
    front.GoToQueue();
    front.WaitInQueue();
    back.GoToQueue();
    back.WaitInQueue();
    EXPECT_FALSE(queue->HasReachedQueueLimit());
    // The third only walks up and does not wait, so the count stays at 2.
    AddCharacter("third", {0, 0, -3}).GoToQueue();
    // The count is raised by hand to reach 3. The limit is met with one of the four points still
    // unoccupied, and not yet at 2. The change is undone below so that the rest of the test starts
    // from the true count.
    queue->QueueCount += 1;
    EXPECT_TRUE(queue->HasReachedQueueLimit()) << "three waiting at four points";
    queue->QueueCount -= 1;

    queue->OnInteraction().Subscribe(&back, &AIQueueFollower::GoForwardInLineOfDesk);
    queue->OnInteraction().Subscribe(&front, &AIQueueFollower::GoForwardInLineOfDesk);
    front.GoToQueueTarget();
    front.RotateToQueueInteraction();  // turning: no longer in the line
    // A place of 2 is set by hand so that one step forward has a visible result: it becomes 1, and
    // the character ends at point 1.
    back.LocalQueueCount = 2;
    // Raises the event directly, so the line moves without anyone being served for the full time.
    queue->FireOnInteraction();
    EXPECT_EQ(front.LocalQueueCount, 0) << "a turning character ignores the line";
    EXPECT_EQ(back.LocalQueueCount, 1);
    ASSERT_TRUE(StepUntil([&] { return glm::distance(back.Object().Position(), Point(1)) <= 0.1f; }, 5));
    Step();
    // The agent is switched off once the character has arrived, one step after it is close enough.
    EXPECT_FALSE(back.AgentMover->Agent->IsEnabled());
}

TEST_F(QueueAgentsTest, MissingPartsAndPlacesOutsideTheLineMoveNothing) {
    GameObject* bare = nullptr;
    World::Get().Build([&] {
        bare = &GameObject::Create("bare");
        bare->Add<framework::AIAgentMover>();
        bare->Add<AIQueueFollower>().QueueObject = queue;
    });
    EXPECT_FALSE(bare->Get<AIQueueFollower>()->ComponentEnabled);
    bare->Get<AIQueueFollower>()->GoToQueue();
    EXPECT_EQ(queue->QueueCount, 0);

    AIQueueFollower& late = AddCharacter("late", {0, 0, -9});
    // The points have indices 0 to 3, so a count of 4 asks for one that does not exist. The
    // character is given no destination, and the log names the index and the character.
    queue->QueueCount = 4;
    late.GoToQueue();
    EXPECT_EQ(late.AgentMover->Agent->Destination(), Vec3(0)) << "no point past the end of the line";
    EXPECT_THAT(logLines, testing::IsSupersetOf({"Interaction Handler is null. NEED: AIInteractionHandler Component.",
                                                 "Agent is null. NEED: NavMeshAgent Component.",
                                                 "Queue point 4 is outside the line of late."}));
}

TEST_F(QueueAgentsTest, AnInteractionNeverEndsWhileTimeStandsStill) {
    AIQueueFollower& only = AddCharacter("only", {0, 0, 1});
    int served = 0;
    queue->OnInteraction().Subscribe(this, [&](Component&) { ++served; });
    Time::SetScale(0);
    only.InteractWithQueueTarget();
    // Five seconds would be more than twice the interaction time if the clock ran.
    StepSeconds(5);
    EXPECT_EQ(served, 0);
    Time::SetScale(1);
    // The wait starts from nothing once time runs again, so slightly more than the full 2 seconds
    // are needed.
    StepSeconds(2.1);
    EXPECT_EQ(served, 1);
}

}  // namespace
}  // namespace test
