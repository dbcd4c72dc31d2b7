#pragma once

#include "engine/engine.h"
#include "framework/registry/initializable.h"

#include <map>
#include <vector>

namespace metagame {

/// One step of a tutorial. Whatever decides that the player has done it calls `TutorialComplete`.
class IdleTutorial : public engine::Component {
public:
    virtual void Init() {}
    virtual void TutorialComplete() { FireOnTutorialComplete(); }
    virtual void FireOnTutorialComplete() { OnTutorialComplete.Raise(*this); }

    engine::Event<IdleTutorial&> OnTutorialComplete;
};

/// What a step shows and hides once it is done.
struct IdleTutorialItem {
    engine::Ref<IdleTutorial> tutorial;
    std::vector<engine::Ref<engine::GameObject>> objectsToOpen;
    std::vector<engine::Ref<engine::GameObject>> objectsToClose;
    engine::Event<> OnTutorialComplete;

    IdleTutorialItem() = default;
    IdleTutorialItem(IdleTutorialItem&& other) noexcept
        : tutorial(other.tutorial), objectsToOpen(std::move(other.objectsToOpen)),
          objectsToClose(std::move(other.objectsToClose)) {}

    void CloseObjectsToOpen();
    /// Shows what it opens, then hides what it closes, so an object in both lists ends hidden.
    void TutorialComplete();
    void FireOnTutorialComplete() { OnTutorialComplete.Raise(); }
};

/// Answers each step's completion with the step's item. Starts at its first look-up through the registry.
class IdleTutorialManager : public engine::Component, public framework::IInitializable {
public:
    std::vector<IdleTutorialItem> tutorialItemList;

    void Initialize() override;
    /// Subscribed to every listed step; a step outside the list is reported.
    void HandleTutorialComplete(IdleTutorial& step);

private:
    std::map<const IdleTutorial*, std::size_t> _items;  ///< Into `tutorialItemList`.
    bool _isInitialized = false;
};

}  // namespace metagame
