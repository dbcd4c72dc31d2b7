#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"

#include <functional>
#include <vector>

namespace framework {

enum class PressType { GetKey = 0, GetKeyDown = 1, GetKeyUp = 2 };

struct KeyCodeEvent {
    engine::Key keyCode = 0;
    std::vector<std::function<void()>> function;
};

/// Calls each entry's callbacks in the frames in which its key passes the test of `pressType`. For development
/// shortcuts only.
class InputKeyBoard : public engine::Component {
public:
    PressType pressType = PressType::GetKeyDown;
    std::vector<KeyCodeEvent> keyBoardGetKey;

    /// False for a press type outside the three.
    static bool KeyBoardIsPressed(PressType pressType, engine::Key keyCode);

private:
    void OnUpdate() override;
};

}  // namespace framework
