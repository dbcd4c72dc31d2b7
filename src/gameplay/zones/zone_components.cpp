/*
 * Shows a zone's progress on an image or a material and runs the camera focus and object switching
 * of its reactions. Both fillers take one path: ZoneFillGoal gives the progress as 0..1, Smoothed
 * picks the next value, and that is written back to the image or material, which itself holds the
 * current value between calls.
 */
#include "gameplay/zones/zone_components.h"

#include "framework/registry/singleton.h"

namespace gameplay {
namespace {

// Closes a share of the remaining gap, and the clamp keeps a long step from overshooting. At speed
// 10 and a step of 0.02 the share is 0.2, so 0.5 heading for 1 becomes 0.6.
float Smoothed(float current, float goal, bool useSmooth, float smoothSpeed, float stepTime) {
    return useSmooth ? current + (goal - current) * std::clamp(stepTime * smoothSpeed, 0.0f, 1.0f) : goal;
}

}  // namespace

float ZoneFillGoal(const BaseZone* zone) {
    return zone ? engine::Clamp01(zone->FillGoal()) : 0;
}

void ZoneCameraFocus::Focus() {
    auto* camera = framework::Singleton::Get<framework::CameraManager>();
    if (camera && focusTransform)
        camera->ChangeCameraFollowForAWhile(state, focusTransform.Get(), betweenTime, easeInOutTime,
                                            camera->CurrentCameraState);
    // Runs on its own timer, so the end is raised even when there was no camera or focus point.
    engine::CallAfter(this, focusEndTime, [this] { onFocusEnd.Raise(); });
}

void ZoneImageFiller::ResetFillImage() {
    if (fillImage) fillImage->fillAmount = 0;
}

void ZoneImageFiller::Fill(float stepTime) {
    if (!fillImage) return;
    fillImage->fillAmount =
        Smoothed(fillImage->fillAmount, ZoneFillGoal(MyZone.Get()), useSmooth, smoothSpeed, stepTime);
}

engine::Material* ZoneMaterialFiller::TargetMaterial() const {
    // Null stands for both an unset renderer and an index past the last material, so callers need
    // one check.
    if (!meshRenderer || materialIndex >= meshRenderer->SharedMaterials().size()) return nullptr;
    return &meshRenderer->GetMaterial(materialIndex);
}

void ZoneMaterialFiller::ResetFillImage() {
    if (engine::Material* material = TargetMaterial()) material->SetFloat(fillAmountKey, 0);
}

void ZoneMaterialFiller::Fill(float stepTime) {
    engine::Material* material = TargetMaterial();
    if (!material) return;
    const float current = material->GetFloat(fillAmountKey);
    material->SetFloat(fillAmountKey, Smoothed(current, ZoneFillGoal(MyZone.Get()), useSmooth, smoothSpeed, stepTime));
}

void ZoneObjectOpener::Show(bool isOpen) {
    for (const auto& object : objectsToOpenList)
        if (object) object->SetActive(isOpen);
    for (const auto& object : objectsToCloseList)
        if (object) object->SetActive(!isOpen);
}

}  // namespace gameplay
