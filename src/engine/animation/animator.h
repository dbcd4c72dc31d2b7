#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plays a controller's states on its object and descendants, in the frame's animation phase, before the late
/// updates. It writes only what the playing clips animate; during a cross-fade, what one clip leaves alone blends
/// with the pose that it had when first animated.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool useRealTime = false;  ///< Real seconds, which run while the game is paused, instead of game seconds.

    /// Raised with the state's name each time its clip reaches its end: once for a clip that plays once, at every
    /// round for a looping one.
    Event<std::string_view> OnStateEnd;

    Animator();
    ~Animator() override;

    /// Starts a state at once, from that share of its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Blends to a state over `seconds`, from its start. No time means at once.
    void CrossFade(std::string_view state, float seconds);
    /// The state played last, or faded to; empty before any.
    std::string_view StateName() const;
    bool IsInTransition() const;
    /// The weight of a state in the pose, from 0 to 1; 0 when it does not play.
    float Weight(std::string_view state) const;

    /// The animator plays its states in one layer, of this name.
    static constexpr std::string_view LayerName = "Base Layer";

    /// A clip that plays now and its weight in the pose.
    struct ClipInfo {
        std::shared_ptr<const AnimationClip> clip;
        float weight = 0;
    };
    /// What plays now, the state faded to last; empty before any state.
    std::vector<ClipInfo> CurrentClipInfos() const;
    /// The names of the floats bound with `BindFloat`, in binding order.
    std::vector<std::string> FloatNames() const;

    /// Plays `replacement` wherever a state names `clipName`; a null replacement undoes it.
    void OverrideClip(std::string_view clipName, std::shared_ptr<const AnimationClip> replacement);
    /// Where clips send the float of that name.
    void BindFloat(std::string name, std::function<void(float)> setter, float rest = 0);

private:
    struct Channel;
    struct Layer;

    void OnEnable() override;
    void OnDisable() override;
    /// Also on the first frame of an animator that was given its controller after it was enabled.
    void EnterDefaultState();
    /// Drops what plays when the controller was replaced since.
    void Rebind();
    void Advance();
    void AdvanceLayers(float seconds);
    void Apply();
    void StartLayer(const AnimatorState& state, float normalizedTime);
    void Bind(Layer& layer);
    int ChannelFor(const AnimationCurve& curve);
    std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const;

    struct Override {
        std::string clipName;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct FloatBinding {
        std::string name;
        std::function<void(float)> setter;
        float rest;
    };

    /// The controller whose states the layers play; it stays alive until they go, should another replace it.
    std::shared_ptr<const AnimatorController> _playing;
    std::vector<Layer> _layers;  ///< The newest last.
    std::vector<Channel> _channels;
    std::vector<Override> _overrides;
    std::vector<FloatBinding> _floats;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    Connection _step;
};

}  // namespace engine
