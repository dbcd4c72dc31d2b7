#pragma once

#include "engine/core/curve.h"
#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "metagame/popups/popup_type.h"

#include <string_view>

namespace framework {
class AudioManager;
class GameManager;
}  // namespace framework

namespace metagame {

/// What every popup shares: its kind, whether it is kept after closing, the opening animation of its panel with the
/// fade-in of its background, the close button with its optional delay, and the built, opened and closed events that
/// callers chain to. The popup manager creates, opens and closes it; the content's builder sets the fields.
class PopupBase : public engine::Component {
public:
    static constexpr std::string_view PopupLayerKey = "PopupItem";
    /// The layer number of `PopupLayerKey`: only the popups' own camera draws it.
    static constexpr int PopupLayer = 5;

    bool isPersistent = false;
    float openingDuration = 1;                   ///< Game seconds.
    float fillBackgroundImageAlphaDuration = 1;  ///< Game seconds.
    bool hasCloseButton = false;
    PopupType popupType = PopupType::PopupClaim;
    OpeningType openingType = OpeningType::Scale;
    float closeButtonDuration = 0;  ///< Game seconds the close button waits after the build; none at 0.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::UiImage> backgroundImage;
    engine::Ref<engine::GameObject> midGroundImage;  ///< The panel that is scaled and moved.
    engine::Curve scaleCurveX = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve scaleCurveY = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve scaleCurveZ = engine::Curve::Linear(0, 0, 1, 1);
    /// Factors of the panel's resting local position, by the opening's progress from 0 to 1.
    engine::Curve offsetCurveX = engine::Curve::Constant(0, 1, 1);
    engine::Curve offsetCurveY = engine::Curve::Constant(0, 1, 1);
    engine::Curve offsetCurveZ = engine::Curve::Constant(0, 1, 1);

    engine::Event<> OnBuilt;
    engine::Event<> OnOpened;
    engine::Event<> OnClosed;

    bool IsLoading() const { return _isLoading; }
    bool IsBuilt() const { return _isBuilt; }
    /// Between an open and the close that follows it.
    bool IsOpen() const { return _isOpen; }

    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void BuildPopup();
    virtual void OnPopupOpened();
    virtual void SetButtons();
    /// Hides a persistent popup or destroys any other, then lets the manager load the next queued popup. A popup that
    /// is not open is left alone, so that it closes once.
    virtual void OnPopupClosed();
    virtual void OnCloseButtonClicked();

protected:
    virtual engine::Task<> OpeningRoutineMain();
    virtual engine::Task<> ScaleOpening();
    virtual engine::Task<> PositionAndScaleSyncOpening();
    virtual engine::Task<> PositionOpening();
    virtual void OnPopupLoadingEnd();

    engine::Task<> FillImageAlpha(engine::Ref<engine::UiImage> image, float duration);
    engine::Task<> DelayOpen(engine::Ref<engine::GameObject> target, float delay);
    engine::Task<> ScaleOpen(engine::Ref<engine::GameObject> target, float duration, bool isReverse);
    engine::Task<> PositionOpen(engine::Ref<engine::GameObject> target, float duration);
    void DelayedCloseOpen();

    framework::AudioManager* AudioManager() const { return _audioManager.Get(); }
    static framework::GameManager* GameManager();

    void OnDisable() override;

private:
    /// The pose and colour that the template gave, which every opening ends on.
    void RememberRestingLook();
    void ShowRestingLook();

    engine::Ref<framework::AudioManager> _audioManager;
    engine::Connection _closeClick;
    engine::Connection _delayedClose;
    engine::Vec3 _restScale{1};
    engine::Vec3 _restPosition{0};
    float _backgroundAlpha = 1;
    bool _hasRestingLook = false;
    bool _isLoading = false;
    bool _isBuilt = false;
    bool _isOpen = false;
};

}  // namespace metagame
