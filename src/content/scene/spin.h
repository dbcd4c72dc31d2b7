#pragma once

#include "engine/engine.h"

namespace content {

/// Turns its object about its up axis and bobs it, so that pickups catch the eye.
class Spin : public engine::Component {
public:
    float degreesPerSecond = 120;
    float bobMetres = 0.15f;
    float bobPerSecond = 1.5f;

private:
    void OnCreate() override { _rest = Object().LocalPosition(); }
    void OnUpdate() override;

    engine::Vec3 _rest{0};
};

}  // namespace content
