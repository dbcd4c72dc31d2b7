/*
 * Each frame, tests the listed keys in the way `pressType` selects and runs their callbacks in
 * list order, skipping empty ones.
 */
#include "framework/input/keyboard_input.h"

namespace framework {

bool InputKeyBoard::KeyBoardIsPressed(PressType pressType, engine::Key keyCode) {
    switch (pressType) {
    case PressType::GetKey: return engine::Input::IsKeyHeld(keyCode);
    case PressType::GetKeyDown: return engine::Input::WasKeyPressed(keyCode);
    case PressType::GetKeyUp: return engine::Input::WasKeyReleased(keyCode);
    }
    return false;
}

void InputKeyBoard::OnUpdate() {
    // Callbacks run inside these loops, so they must not add or remove entries.
    for (const KeyCodeEvent& entry : keyBoardGetKey)
        if (KeyBoardIsPressed(pressType, entry.keyCode))
            for (const auto& call : entry.function)
                if (call) call();
}

}  // namespace framework
