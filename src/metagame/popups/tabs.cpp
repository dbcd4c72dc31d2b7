/*
 * Carries pointer events from a tab button to its group, which opens and closes pages and
 * remembers the selected tab. A press sends down, up and click in that order: down opens the new
 * page and moves the selection, and up closes the page left behind.
 */
#include "metagame/popups/tabs.h"

#include "engine/ui/group.h"

namespace metagame {

void TabButtonBase::BuildButton(TabGroupBase& group) {
    _group = group;
    // Building again must not leave two subscriptions, or one press would count twice.
    if (_button) _button->OnClick.Unsubscribe(this);
    _button = Object().Get<engine::Button>();
    if (!_button) return;
    // The button reports whole presses: it stands for the pointer's down, up and click in turn.
    _button->OnClick.Subscribe(this, [this] {
        OnPointerDown();
        OnPointerUp();
        OnPointerClick();
    });
}

void TabButtonBase::OnPointerEnter() {
    if (_group) _group->OnTabEnter(*this);
}

void TabButtonBase::OnPointerExit() {
    if (_group) _group->OnTabExit(*this);
}

void TabButtonBase::OnPointerDown() {
    if (_group) _group->OnTabDown(*this);
}

void TabButtonBase::OnPointerUp() {
    if (_group) _group->OnTabUp(*this);
}

void TabButtonBase::OnPointerClick() {
    if (_group) _group->OnTabClicked(*this);
}

void TabButtonBase::ActivateButton() {
    if (!tabPage) return;
    tabPage->Object().SetActive(true);
    tabPage->OnPageOpened();
}

void TabButtonBase::DeActiveButton() {
    if (!tabPage) return;
    // The page hears of the closing while its object is still active.
    tabPage->OnPageClosed();
    tabPage->Object().SetActive(false);
}

void UpgradeTabButton::Fade(float alpha) {
    auto* group = Object().Get<engine::Group>();
    (group ? *group : Object().Add<engine::Group>()).alpha = alpha;
}

void UpgradeTabButton::ActivateButton() {
    TabButtonBase::ActivateButton();
    Fade(activeSprite);
}

void UpgradeTabButton::DeActiveButton() {
    TabButtonBase::DeActiveButton();
    Fade(deActiveSprite);
}

void TabGroupBase::BuildButtons() {
    for (const auto& button : tabButtonList)
        if (button) button->BuildButton(*this);
    if (!tabButtonList.empty() && tabButtonList.front()) OnTabDown(*tabButtonList.front());
}

// Also reaches tabs that are already closed, even on a mere hover, so OnPageClosed must tolerate
// repeated calls and pages that were never opened.
void TabGroupBase::ResetButtons() {
    for (const auto& button : tabButtonList)
        if (button && button != _selectedTab) button->DeActiveButton();
}

void TabGroupBase::OnTabEnter(TabButtonBase& button) {
    ResetButtons();
    if (!_selectedTab || _selectedTab.Get() != &button) button.EnableHighlightButton();
}

void TabGroupBase::OnTabExit(TabButtonBase& button) {
    ResetButtons();
    button.DisableHighlightButton();
}

void TabGroupBase::OnTabDown(TabButtonBase& button) {
    // The old selection still stands here and is spared. With A selected and B pressed, A stays
    // open until the reset on pointer up, when B is the selected one.
    ResetButtons();
    button.ActivateButton();
    _selectedTab = button;
}

}  // namespace metagame
