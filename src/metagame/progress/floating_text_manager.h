#pragma once

#include "engine/core/curve.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

#include <string>

namespace metagame {

/// A canvas holder with one text field.
class FloatingCanvas : public engine::Component {
public:
    engine::Ref<engine::Text> textField;
};

/// Texts that pop up and fade out, and combo texts that then fly into a target label.
class FloatingTextManager : public engine::Component {
public:
    static inline engine::Ref<FloatingTextManager> Instance;

    engine::Template<engine::Text> floatingTextTemplate;
    engine::Template<engine::Text> comboTextTemplate;
    engine::Curve textCurve = engine::Curve::Linear(0, 0, 0.2f, 1);  ///< Scale over the share of the duration.
    engine::Curve returnBackCurve = engine::Curve::Linear(0, 0, 1, 1);
    engine::Template<FloatingCanvas> floatingCanvasTemplate;

    /// `duration` in steps of `fadeSpeed` × game seconds; none at 0 or less.
    void PlayFloatingText(std::string text, float duration, engine::Vec3 startPosition, engine::GameObject* parent,
                          bool scaleFade, float fadeSpeed);
    void PlayComboText(int value, std::string text, float duration, engine::GameObject* startParent,
                       engine::GameObject* targetParent, float fadeSpeed);

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override;
    engine::Task<> FloatingRoutine(engine::Ref<engine::Text> copy, float duration, float fadeSpeed);
    engine::Task<> ComboRoutine(engine::Ref<engine::Text> copy, float duration, engine::Ref<engine::GameObject> target,
                                float fadeSpeed);
};

}  // namespace metagame
