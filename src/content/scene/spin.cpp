/*
 * Each frame adds to the turn but works out the height afresh from the rest position, so the
 * bobbing doesn't drift.
 */
#include "content/scene/spin.h"

#include <cmath>

namespace content {

void Spin::OnUpdate() {
    Object().Rotate(engine::AxisY, degreesPerSecond * engine::Time::Delta());
    const float phase = static_cast<float>(engine::Time::Now()) * bobPerSecond * 2 * engine::Pi;
    Object().SetLocalPosition(_rest + engine::Vec3(0, bobMetres * std::sin(phase), 0));
}

}  // namespace content
