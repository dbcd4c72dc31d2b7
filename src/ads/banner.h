#pragma once

#include "engine/engine.h"

namespace ads {

/// The screen area under the banner advertisement: hidden until ads are initialised (shown at once without an ads
/// manager), then shown until ads are removed. "mt_enable_banner_canvas" off keeps it hidden.
class Banner final : public engine::Component {
public:
    engine::Ref<engine::GameObject> root;  ///< The visible content.

    static bool EnableBannerCanvas();

private:
    void OnStart() override;
    void Activate();
    void Hide();

    bool _isInit = false;
    engine::Connection _activation;
    engine::Connection _hide;
};

/// Keeps the interface it sits on clear of the banner: its bottom edge rides on the banner's top, in canvas units,
/// whatever the screen's density.
class BannerSafeArea final : public engine::Component {
private:
    void OnLateUpdate() override;

    float _inset = -1;  ///< Canvas units; -1 until the first frame places it.
};

}  // namespace ads
