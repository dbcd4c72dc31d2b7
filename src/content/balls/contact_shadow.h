#pragma once

#include "engine/scene/component.h"

namespace content {

/// Keeps a ball's contact shadow as wide as the ball, also while it shrinks away.
class ContactShadow : public engine::Component {
public:
    float widthPerAmount = 1.2f;  ///< Shadow radius over the ball's size amount.

private:
    void OnLateUpdate() override;
};

}  // namespace content
