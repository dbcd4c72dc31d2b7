/*
 * Runs a list of tutorial steps: it hides what the steps will reveal, initializes them and
 * subscribes to their completion. A completed step is looked up by address, and its item then
 * switches its objects and raises its own event.
 */
#include "metagame/tutorial/idle_tutorial.h"

namespace metagame {

void IdleTutorialItem::CloseObjectsToOpen() {
    for (const auto& object : objectsToOpen)
        if (object) object->SetActive(false);
}

void IdleTutorialItem::TutorialComplete() {
    for (const auto& object : objectsToOpen)
        if (object) object->SetActive(true);
    for (const auto& object : objectsToClose)
        if (object) object->SetActive(false);
    FireOnTutorialComplete();
}

void IdleTutorialManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    // The first item wins when a step is listed twice, since `try_emplace` keeps an existing
    // entry.
    for (std::size_t i = 0; i < tutorialItemList.size(); ++i)
        if (tutorialItemList[i].tutorial) _items.try_emplace(tutorialItemList[i].tutorial.Get(), i);
    // Hiding finishes for the whole list before the first `Init` runs.
    for (IdleTutorialItem& item : tutorialItemList) item.CloseObjectsToOpen();
    for (IdleTutorialItem& item : tutorialItemList) {
        if (!item.tutorial) continue;
        item.tutorial->Init();
        item.tutorial->OnTutorialComplete.Subscribe(this, &IdleTutorialManager::HandleTutorialComplete);
    }
}

void IdleTutorialManager::HandleTutorialComplete(IdleTutorial& step) {
    if (const auto found = _items.find(&step); found != _items.end() && found->second < tutorialItemList.size()) {
        tutorialItemList[found->second].TutorialComplete();
        return;
    }
    engine::Log::Error("{}must be added tutorial manager!", step.Object().name);
}

}  // namespace metagame
