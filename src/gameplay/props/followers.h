#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace gameplay {

/// Keeps its target on another object's world position, after the frame's moves and again late in the frame.
class ObjectFollower : public engine::Component {
public:
    engine::Ref<engine::GameObject> transformToFollow;
    engine::Ref<engine::GameObject> targetTransform;  ///< Its own object when empty.

private:
    void OnCreate() override;
    void OnUpdate() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    void Follow();

    bool _canFollow = false;
};

/// Turns a label to look along the road: along the forward axis of the ball's follower parent unless told another.
class CameraTextRotator : public engine::Component {
public:
    static constexpr float ShortestDirection = 0.00001f;

    engine::Ref<engine::GameObject> targetTransform;  ///< Its own object when empty.
    engine::Ref<engine::GameObject> followerParent;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};

/// Puts one copy of its blueprint under one of its points, chosen at random when it is made.
class RandomCreator : public engine::Component {
public:
    engine::Template<> blueprint;
    std::vector<engine::Ref<engine::GameObject>> pointList;

private:
    void OnCreate() override;
};

}  // namespace gameplay
