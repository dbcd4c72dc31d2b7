#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline_positioner.h"
#include "gameplay/bonus/bonus_player_detection.h"

#include <vector>

namespace gameplay {

/// A coloured stretch of the bonus road under one wall slot.
class BonusRoad : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> myRenderer;
    engine::Ref<engine::SplinePositioner> splinePositioner;

    /// `scale` stretches the segment along the road.
    void Initialize(float distance, engine::Spline& path, engine::Color color, float scale);
};

/// One podium at the alternative stage's end, with the spot the ball jumps to.
class BonusEndPodium : public engine::Component {
public:
    static constexpr std::string_view Podium = "Podium";

    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::GameObject> podiumInteractionTransform;

    engine::GameObject* PodiumInteractionTransform() const { return podiumInteractionTransform.Get(); }
    void PlayPodiumAnimation();
};

/// The end of the bonus stage: a plain finish in the default variant, one of the podiums in turn in the
/// alternative.
class BonusEnd : public engine::Component {
public:
    engine::Ref<engine::SplinePositioner> splinePositioner;
    engine::Ref<BonusPlayerDetection> playerDetection;
    std::vector<engine::Ref<engine::ParticleSystem>> highScoreParticleList;
    engine::Ref<engine::GameObject> defaultObject;
    std::vector<engine::Ref<BonusEndPodium>> alternativeObjectList;  ///< At least one.
    std::vector<engine::Ref<engine::MeshRenderer>> alternativeBonusEndRendererList;

    engine::SplinePositioner* Positioner() const { return splinePositioner.Get(); }
    BonusEndPodium* ActivePodium() const { return _activePodium.Get(); }

    /// May be called again to move the end; it listens to the ball once.
    void Initialize(float distance, engine::Spline& path, bool isDefault, engine::Color color);
    void PlayHighScoreParticle();

    engine::Event<BonusEnd&> OnBonusEndEnter;

private:
    void BonusEndEnter(bool atPlayerFront);

    engine::Ref<BonusEndPodium> _activePodium;
    bool _isListening = false;
};

}  // namespace gameplay
