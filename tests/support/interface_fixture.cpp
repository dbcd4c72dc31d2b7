/*
 * Sets the screen size and builds small interface trees for tests. The builders rest on each
 * other: a button is a box with a Button on it, and a box needs a parent with a RectNode, which
 * canvases and boxes made here have.
 */
#include "support/interface_fixture.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace test {

InterfaceTest::InterfaceTest() {
    Screen::Resize(540, 960);
}

GameObject& InterfaceTest::MakeCanvas(int sortOrder) {
    GameObject& object = GameObject::Create(fmt::format("canvas {}", sortOrder));
    object.Add<Canvas>().sortOrder = sortOrder;
    object.Add<RectNode>();
    return object;
}

GameObject& InterfaceTest::MakeBox(GameObject& parent, std::string name, Rect rect) {
    GameObject& object = parent.AddChild(std::move(name));
    auto& node = object.Add<RectNode>();
    node.pivot = Vec2(0);
    const RectNode& parentNode = *parent.Get<RectNode>();
    // The rectangle counts from the parent's lowest corner: if that is (-540, -960), a box at
    // (100, 200) is placed at (-440, -760).
    PlaceChild(node, parentNode, parentNode.LocalRect().min + rect.min, rect.Size());
    object.Add<UiImage>();
    return object;
}

Button& InterfaceTest::MakeButton(GameObject& parent, std::string name, Rect rect, std::string label) {
    GameObject& object = MakeBox(parent, std::move(name), rect);
    auto& button = object.Add<Button>();
    // Without a label no child is made, and the button has only its image.
    if (!label.empty()) {
        GameObject& child = object.AddChild("label");
        child.Add<RectNode>().Stretch();
        child.Add<Text>().text = std::move(label);
    }
    return button;
}

}  // namespace test
