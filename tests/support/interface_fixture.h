#pragma once

#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace engine {
class Button;
}

namespace test {

/// The interface on a 540 by 960 screen, where one canvas unit of the 1080 by 1920 reference is half a pixel.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest();

    GameObject& MakeCanvas(int sortOrder = 0);
    /// A plain image at that rectangle of its parent, in the parent's units from its bottom left.
    GameObject& MakeBox(GameObject& parent, std::string name, Rect rect);
    Button& MakeButton(GameObject& parent, std::string name, Rect rect, std::string label = "");
};

}  // namespace test
