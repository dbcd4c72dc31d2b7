#pragma once

#include "engine/engine.h"
#include "platform/consent_platform.h"

#include <functional>

namespace platform {

/// The local consent platform's banner: a first layer that accepts everything or leads on, and a second layer with a
/// switch for each purpose. It is drawn on a canvas of its own, above the SDK's popups and below the phone's
/// dialogs, so that neither of them closes it.
class ConsentBanner final : public engine::Component {
public:
    static constexpr int SortOrder = 2500;

    ~ConsentBanner() override;
    /// Shows the banner in place of one shown now, starting from `current`; `onDismiss` gets the answer once.
    static void Show(bool isSecondLayer, const ConsentBannerSettings& settings, ConsentAnswer current,
                     std::function<void(const ConsentAnswer&)> onDismiss);
    /// Null while none is shown.
    static ConsentBanner* Current();

private:
    void OnCreate() override;
    void BuildFirstLayer();
    void BuildSecondLayer();
    void Dismiss(ConsentInteraction interaction);
    void SetPurpose(std::string_view purpose, bool isOn);
    bool IsPurposeOn(std::string_view purpose) const;
    engine::GameObject& Layer(float height);

    ConsentBannerSettings _settings;
    ConsentAnswer _answer;
    std::function<void(const ConsentAnswer&)> _onDismiss;
    engine::Ref<engine::GameObject> _layer;
    bool _isOpenedOnSecondLayer = false;
};

}  // namespace platform
