#pragma once

#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/scene/template.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace publisher {

using namespace engine;

class BasePopup;

/// The SDK's popup host: one popup at a time on its own overlay, which survives scene loads and blocks the game
/// behind it. Popups are built from templates registered by name.
class TundrelPopupManager final : public Component {
public:
    static constexpr int SortOrder = 2001;
    static constexpr float maxScreenHeightRatio = 0.9f;
    static constexpr Vec2 ReferenceResolution{1170, 2532};

    ~TundrelPopupManager() override;
    static TundrelPopupManager& Instance();
    /// Null until the first use.
    static TundrelPopupManager* Existing();

    static void RegisterTemplate(std::string path, Template<BasePopup> builder);

    /// Opens the template as the only popup. Null, with the reason logged, when it cannot be opened.
    template <class T>
    T* ShowPopup(std::string_view templatePath) {
        return dynamic_cast<T*>(Open(
            templatePath, [](BasePopup& popup) { return dynamic_cast<T*>(&popup) != nullptr; }, TypeName(typeid(T))));
    }
    void CloseCurrentPopup();
    /// The popup shown now, or null.
    BasePopup* CurrentPopup() const;

    /// How to show the current step again after a popup that stands in for it, such as the offline notice.
    void SetReopen(std::function<void()> reopen);
    /// The step that the popup shown now replaced, taken away.
    std::function<void()> TakeReplacedStep();
    void KeepReplacedStep(std::function<void()> step) { _replacedStep = std::move(step); }

    GameObject* Canvas() const { return _popupCanvas.Get(); }

private:
    void OnCreate() override;
    BasePopup* Open(std::string_view path, bool (*isWanted)(BasePopup&), std::string_view typeName);
    GameObject& GetOrCreateCanvas();
    Task<> ConstrainHeight(Ref<BasePopup> popup);

    Ref<GameObject> _popupCanvas;
    Ref<BasePopup> _currentPopup;
    std::function<void()> _currentReopen;
    std::function<void()> _replacedStep;
    Task<> _constraint;
};

}  // namespace publisher
