#pragma once

#include "engine/engine.h"

namespace gameplay {

/// A part of a ball that its `BallManager` constructs at creation, before anything else uses it.
class BallComponent : public engine::Component {
public:
    bool IsConstructed() const { return _isConstructed; }
    void SetIsConstructed(bool isConstructed) { _isConstructed = isConstructed; }
    virtual void Construct() = 0;

private:
    bool _isConstructed = false;
};

}  // namespace gameplay
