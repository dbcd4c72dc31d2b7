/*
 * Plays controller states as layers, the newest last, and writes their blended pose in the
 * animation phase. `Play` replaces all layers with one, while `CrossFade` adds one and lets the
 * older ones fade out. A step moves the fade, then the layers' times, then applies the pose
 * channel by channel. A layer holds its curves by channel index, so channels are only appended and
 * every layer's tables grow along with them. Layers point into the controller's states, which
 * `_playing` keeps alive.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"

#include <array>
#include <cmath>

namespace engine {

/// One property of one object, or one float, that some clip animates.
struct Animator::Channel {
    Ref<GameObject> object;
    AnimatedProperty property;
    // Index into `_floats`, which only grows, so it stays valid; -1 for a channel of an object.
    int floatBinding = -1;
    Vec3 rest{0};  ///< Position, Euler angles, scale, or the float in x.
};

struct Animator::Layer {
    const AnimatorState* state;
    // Held here because `curves` points into it, even after an override is replaced.
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;
    float weight = 1;
    float weightAtFadeStart = 1;
    bool hasEnded = false;
    /// For each channel, the clip's curve of each axis, or null where it leaves the axis alone.
    std::vector<std::array<const Curve*, 3>> curves;
    std::vector<bool> animates;
};

namespace {

/// Sixty frames of a sixtieth of a second make a second, whichever way their sum was rounded.
constexpr float Slack = 1e-5f;

// Axes without a curve keep their value from `rest`, so a clip that keys only y leaves x and z at
// the rest pose.
Vec3 Sample(const std::array<const Curve*, 3>& curves, Vec3 rest, float time) {
    for (int axis = 0; axis < 3; ++axis)
        if (curves[static_cast<std::size_t>(axis)]) rest[axis] = curves[static_cast<std::size_t>(axis)]->Evaluate(time);
    return rest;
}

Vec3 Current(const GameObject& object, AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Position: return object.LocalPosition();
    case AnimatedProperty::Rotation: return object.LocalEulerAngles();
    case AnimatedProperty::Scale: return object.LocalScale();
    case AnimatedProperty::Float: break;
    }
    return Vec3(0);
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

bool Animator::IsInTransition() const {
    return _layers.size() > 1;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    Rebind();
    // Looked up before the layers are cleared, so an unknown name leaves the current state
    // playing.
    const AnimatorState* state = controller ? controller->FindState(stateName) : nullptr;
    if (!state) return Log::Warning("The animator of {} has no state {}", Object().name, stateName);
    _layers.clear();
    _fadeSeconds = 0;
    StartLayer(*state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    Rebind();
    if (seconds <= 0 || _layers.empty()) return Play(stateName);
    const AnimatorState* state = controller ? controller->FindState(stateName) : nullptr;
    if (!state) return Log::Warning("The animator of {} has no state {}", Object().name, stateName);
    // Fading again in mid-fade starts from the weights reached. Layers at 0.5 and 0.5 are at 0.25
    // each when the new one reaches 0.5, so the sum stays 1.
    for (Layer& layer : _layers) layer.weightAtFadeStart = layer.weight;
    _fadeSeconds = seconds;
    _fadeElapsed = 0;
    StartLayer(*state, 0);
    // A new layer starts with weight 1, which would show at full strength until the next step.
    _layers.back().weight = 0;
}

std::string_view Animator::StateName() const {
    return _layers.empty() ? std::string_view() : _layers.back().state->name;
}

// Summed, because a state faded to itself plays in two layers at once.
float Animator::Weight(std::string_view state) const {
    float weight = 0;
    for (const Layer& layer : _layers)
        if (layer.state->name == state) weight += layer.weight;
    return weight;
}

std::vector<Animator::ClipInfo> Animator::CurrentClipInfos() const {
    std::vector<ClipInfo> infos;
    for (const Layer& layer : _layers)
        if (layer.clip) infos.push_back({layer.clip, layer.weight});
    return infos;
}

std::vector<std::string> Animator::FloatNames() const {
    std::vector<std::string> names;
    names.reserve(_floats.size());
    for (const FloatBinding& binding : _floats) names.push_back(binding.name);
    return names;
}

// The old entry goes first, so a name has at most one override. Layers already playing the clip
// switch to the new one at their current time.
void Animator::OverrideClip(std::string_view clipName, std::shared_ptr<const AnimationClip> replacement) {
    std::erase_if(_overrides, [clipName](const Override& entry) { return entry.clipName == clipName; });
    if (replacement) _overrides.push_back({std::string(clipName), std::move(replacement)});
    for (Layer& layer : _layers)
        if (layer.state->clip == clipName) {
            layer.clip = ClipOf(*layer.state);
            Bind(layer);
        }
}

// Clips look floats up when their layer is bound, so bind a float before playing a state that
// animates it. With duplicate names the first binding gets the values.
void Animator::BindFloat(std::string name, std::function<void(float)> setter, float rest) {
    _floats.push_back({std::move(name), std::move(setter), rest});
}

void Animator::OnEnable() {
    _step = FrameLoop::On(Phase::Animation).Subscribe(this, &Animator::Advance);
    EnterDefaultState();
}

void Animator::EnterDefaultState() {
    if (!controller || controller->states.empty()) return;
    const AnimatorState* initial = controller->FindState(controller->defaultState);
    Play(initial ? initial->name : controller->states.front().name);
}

void Animator::OnDisable() {
    _step.Disconnect();
    // The channels stay, so their rest values survive until the animator is enabled again.
    _layers.clear();
}

void Animator::Advance() {
    Rebind();
    if (_layers.empty()) EnterDefaultState();
    const float seconds = (useRealTime ? Time::RealDelta() : Time::Delta()) * speed;
    if (_fadeSeconds > 0) {
        _fadeElapsed += seconds;
        const float share = _fadeElapsed + Slack >= _fadeSeconds ? 1 : _fadeElapsed / _fadeSeconds;
        // This also touches the newest layer, whose weight the next line then sets.
        for (Layer& layer : _layers) layer.weight = layer.weightAtFadeStart * (1 - share);
        _layers.back().weight = share;
        if (share >= 1) {
            _layers.erase(_layers.begin(), _layers.end() - 1);
            _fadeSeconds = 0;
        }
    }
    AdvanceLayers(seconds);
    Apply();
}

void Animator::AdvanceLayers(float seconds) {
    // By index, since a handler of `OnStateEnd` may clear or reallocate the layers.
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = _layers[i];
        const float length = layer.clip ? layer.clip->Length() : 0;
        layer.time += seconds * layer.state->speed;
        // A looping clip of zero length counts as one that plays once, which keeps zero out of
        // `fmod`.
        const bool isLooping = layer.clip && layer.clip->isLooping && length > 0;
        if (layer.time < length || (layer.hasEnded && !isLooping)) continue;
        // A loop keeps its overshoot: 1.05 s into a 1 s clip goes on from 0.05 s. A state without
        // a clip has length 0 and ends on its first forward step.
        layer.time = isLooping ? std::fmod(layer.time, length) : length;
        layer.hasEnded = true;
        const std::string_view name = layer.state->name;
        OnStateEnd.Raise(name);
        if (_layers.size() <= i || _layers[i].state->name != name) return;  // The handler played another state.
    }
}

void Animator::Apply() {
    for (std::size_t c = 0; c < _channels.size(); ++c) {
        Channel& channel = _channels[c];
        // A channel that no layer animates is not written, so other code may move it. If one layer
        // animates it, the others add their rest value.
        if (std::ranges::none_of(_layers, [c](const Layer& layer) { return layer.animates[c]; })) continue;
        Vec3 sum(0);
        Quat rotation = NoRotation;
        float total = 0;
        for (const Layer& layer : _layers) {
            if (layer.weight <= 0) continue;
            const Vec3 value = Sample(layer.curves[c], channel.rest, layer.time);
            total += layer.weight;
            sum += value * layer.weight;
            // Slerping by each layer's share of the running total gives every layer its weight:
            // for 0.5, 0.25 and 0.25 the steps are a third, then a quarter. Averaging Euler angles
            // would turn 350 and 10 degrees into 180 instead of 0.
            rotation = total == layer.weight ? Euler(value) : glm::slerp(rotation, Euler(value), layer.weight / total);
        }
        if (total <= 0) continue;
        const Vec3 blended = sum / total;
        if (channel.property == AnimatedProperty::Float) {
            _floats[static_cast<std::size_t>(channel.floatBinding)].setter(blended.x);
            continue;
        }
        GameObject* object = channel.object.Get();
        if (!object) continue;
        if (channel.property == AnimatedProperty::Position) object->SetLocalPosition(blended);
        if (channel.property == AnimatedProperty::Rotation) object->SetLocalRotation(rotation);
        if (channel.property == AnimatedProperty::Scale) object->SetLocalScale(blended);
    }
}

void Animator::Rebind() {
    if (_playing == controller) return;
    // The layers go before `_playing` lets go of the old controller, because they point at its
    // states.
    _layers.clear();
    _fadeSeconds = 0;
    _playing = controller;
}

void Animator::StartLayer(const AnimatorState& state, float normalizedTime) {
    // The layer joins `_layers` before it is bound, because `Bind` grows the tables of the layers
    // it finds there.
    Layer& layer = _layers.emplace_back(Layer{.state = &state, .clip = ClipOf(state)});
    layer.time = layer.clip ? Clamp01(normalizedTime) * layer.clip->Length() : 0;
    Bind(layer);
}

void Animator::Bind(Layer& layer) {
    layer.curves.assign(_channels.size(), {});
    layer.animates.assign(_channels.size(), false);
    if (!layer.clip) return;
    for (const AnimationCurve& curve : layer.clip->curves) {
        const int channel = ChannelFor(curve);
        if (channel < 0) continue;
        const auto index = static_cast<std::size_t>(channel);
        // `ChannelFor` may have appended a channel, and `Apply` indexes every layer by channel.
        for (Layer& other : _layers) {
            other.curves.resize(_channels.size());
            other.animates.resize(_channels.size(), false);
        }
        layer.curves[index][static_cast<std::size_t>(std::clamp(curve.axis, 0, 2))] = &curve.curve;
        layer.animates[index] = true;
    }
}

// Returns the channel's index, adding it on first use, or -1 when the float or the descendant does
// not exist; `Bind` skips such curves.
int Animator::ChannelFor(const AnimationCurve& curve) {
    GameObject* object = nullptr;
    int floatBinding = -1;
    if (curve.property == AnimatedProperty::Float) {
        const auto found = std::ranges::find(_floats, curve.target, &FloatBinding::name);
        if (found == _floats.end()) return -1;
        floatBinding = static_cast<int>(found - _floats.begin());
    } else {
        object = curve.target.empty() ? &Object() : Object().Find(curve.target);
        if (!object) return -1;
    }
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        if (channel.property == curve.property && channel.object.Get() == object &&
            channel.floatBinding == floatBinding)
            return static_cast<int>(i);
    }
    // Read once, when the channel is made, and not refreshed by later plays.
    const Vec3 rest =
        object ? Current(*object, curve.property) : Vec3(_floats[static_cast<std::size_t>(floatBinding)].rest, 0, 0);
    _channels.push_back({object, curve.property, floatBinding, rest});
    return static_cast<int>(_channels.size() - 1);
}

// Overrides win over the controller's clips, even for a name that the controller lacks.
std::shared_ptr<const AnimationClip> Animator::ClipOf(const AnimatorState& state) const {
    const auto found = std::ranges::find(_overrides, state.clip, &Override::clipName);
    if (found != _overrides.end()) return found->clip;
    return controller && !state.clip.empty() ? controller->FindClip(state.clip) : nullptr;
}

}  // namespace engine
