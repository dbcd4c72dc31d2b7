#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

#include <functional>
#include <string>

namespace engine {

class Text;

/// Finds the link under a click on a rich text and hands its id on.
class LinkClickHandler : public Component, public PointerClickHandler {
public:
    Ref<Text> text;
    std::function<void(const std::string&)> OnLinkClicked;

    /// Makes the text take touches.
    void Initialize(Ref<Text> targetText, std::function<void(const std::string&)> onLinkClicked);

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
