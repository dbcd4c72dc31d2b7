#pragma once

#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "metagame/upgrades_system/upgrade_base.h"

#include <vector>

namespace metagame {

enum class TabType { Player = 0, Water = 1, Dept = 2 };

/// A page that a tab shows.
class TabPageBase : public engine::Component {
public:
    virtual void BuildPage() {}
    virtual void OnPageOpened() {}
    virtual void OnPageClosed() {}
};

/// A page of upgrade cards of the listed kinds.
class UpgradeTabPage : public TabPageBase {
public:
    std::vector<UpgradeType> upgradeTypeList;
    engine::Ref<engine::GameObject> upgradeCardSpawnRoot;
};

class GenderTabPage : public TabPageBase {
public:
    engine::Ref<engine::GameObject> cardSpawnRoot;
};

class TabGroupBase;

/// One tab: a press on its button (down, then up, then click) selects its page in its group.
class TabButtonBase : public engine::Component {
public:
    engine::Ref<TabPageBase> tabPage;
    TabType currentTabType = TabType::Player;

    engine::Button* Button() const { return _button.Get(); }
    TabGroupBase* Group() const { return _group.Get(); }

    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();

    virtual void BuildButton(TabGroupBase& group);
    virtual void ActivateButton();
    virtual void DeActiveButton();
    virtual void EnableHighlightButton() {}
    virtual void DisableHighlightButton() {}

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<TabGroupBase> _group;
};

/// A tab that also shows whether it is selected: the others fade.
class UpgradeTabButton : public TabButtonBase {
public:
    float activeSprite = 1;        ///< Opacity of the selected tab.
    float deActiveSprite = 0.55f;  ///< Opacity of the others.

    void ActivateButton() override;
    void DeActiveButton() override;

private:
    void Fade(float alpha);
};

/// Tabs of which one is selected, its page open.
class TabGroupBase : public engine::Component {
public:
    std::vector<engine::Ref<TabButtonBase>> tabButtonList;

    TabButtonBase* Selected() const { return _selectedTab.Get(); }

    virtual void BuildButtons();
    virtual void OnTabEnter(TabButtonBase& button);
    virtual void OnTabExit(TabButtonBase& button);
    virtual void OnTabDown(TabButtonBase& button);
    virtual void OnTabUp(TabButtonBase&) { ResetButtons(); }
    virtual void OnTabClicked(TabButtonBase&) {}
    /// Closes every page but the selected one.
    virtual void ResetButtons();

protected:
    void OnCreate() override { BuildButtons(); }

private:
    engine::Ref<TabButtonBase> _selectedTab;
};

}  // namespace metagame
