#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "framework/camera/camera_manager.h"
#include "gameplay/zones/base_zone.h"

#include <string>
#include <vector>

namespace gameplay {

/// A reaction of the zone on its own object, wired to the zone's events.
class ZoneComponentBase : public engine::Component {
public:
    engine::Ref<BaseZone> MyZone;

    void DestroyObject() { Object().Destroy(); }
    void EnableObject() { Object().SetActive(true); }
    void DisableObject() { Object().SetActive(false); }

protected:
    void OnCreate() override { MyZone = Object().Get<BaseZone>(); }
};

/// Shows the zone's focus point for a while, then gives the camera back to the state it was in.
class ZoneCameraFocus : public ZoneComponentBase {
public:
    engine::Ref<engine::GameObject> focusTransform;
    framework::CameraStateHelper state = framework::CameraStateHelper::Special1;
    float betweenTime = 1.2f;    ///< Game seconds.
    float easeInOutTime = 1;     ///< Game seconds.
    float focusEndTime = 0.65f;  ///< Game seconds.

    void Focus();

    engine::Event<> onFocusEnd;
};

/// The zone's progress as an image's fill.
class ZoneImageFiller : public ZoneComponentBase {
public:
    engine::Ref<engine::UiImage> fillImage;
    bool useSmooth = false;
    float smoothSpeed = 10;  ///< Share of the gap per second.

    void ResetFillImage();
    void UpdateFillImage() { Fill(engine::Time::Delta()); }
    void UpdateFillImageFixed() { Fill(engine::Time::FixedDelta); }

private:
    void Fill(float stepTime);
};

/// The zone's progress as a material's fill amount.
class ZoneMaterialFiller : public ZoneComponentBase {
public:
    std::string fillAmountKey = "_FillAmount";
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::size_t materialIndex = 0;
    bool useSmooth = false;
    float smoothSpeed = 10;  ///< Share of the gap per second.

    engine::Material* TargetMaterial() const;
    void ResetFillImage();
    void UpdateFillImage() { Fill(engine::Time::Delta()); }
    void UpdateFillImageFixed() { Fill(engine::Time::FixedDelta); }

private:
    void Fill(float stepTime);
};

/// Shows what a built zone opens and hides what it replaces; closing puts both back.
class ZoneObjectOpener : public ZoneComponentBase {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToOpenList;
    std::vector<engine::Ref<engine::GameObject>> objectsToCloseList;

    virtual void OpenObjects() { Show(true); }
    virtual void CloseObjects() { Show(false); }

private:
    void Show(bool isOpen);
};

/// An opener whose opening a rewarded advertisement would pay for; nothing in the game reaches its handlers.
class ZoneObjectOpenerAdReward : public ZoneObjectOpener {
public:
    engine::Event<> onComplete;
    engine::Event<> onFailed;
    engine::Event<> onSkipped;
};

/// The fill goal of a zone: collected over target, held to 0..1.
float ZoneFillGoal(const BaseZone* zone);

}  // namespace gameplay
