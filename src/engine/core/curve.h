#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Slope, in value for each unit of time.
    float outTangent = 0;
};

/// A cubic curve through keys, held level beyond the first and last. The keys stay in order, one for each time.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);

    /// 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// Gives the key's index, or -1 when its time is taken or not finite.
    int AddKey(Keyframe key);
    /// Replaces a key and gives its new index. It keeps its old time when the new one is taken.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
