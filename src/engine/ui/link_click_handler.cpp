/*
 * Passes the id of the link under a click's position to a callback, and ignores clicks on no link
 * or on one with an empty id.
 */
#include "engine/ui/link_click_handler.h"

#include "engine/ui/text.h"

namespace engine {

void LinkClickHandler::Initialize(Ref<Text> targetText, std::function<void(const std::string&)> onLinkClicked) {
    text = targetText;
    OnLinkClicked = std::move(onLinkClicked);
    if (text) text->raycastTarget = true;
}

void LinkClickHandler::OnPointerClick(const PointerEvent& event) {
    if (!text) return;
    if (const auto link = text->LinkAt(event.position); link && !link->empty() && OnLinkClicked) OnLinkClicked(*link);
}

}  // namespace engine
