#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

#include <string>

namespace engine {

class Font;

/// Text in the scene, such as the numbers on balls and walls: centred on its object, in its object's xy plane and read
/// from the -z side, or turned to face the camera. Drawn from the interface's font atlas after the scene.
class WorldText : public Component {
public:
    std::string text;
    Font* font = nullptr;  ///< The heavy face when unset.
    float size = 1;        ///< Metres of an em.
    Color color = White;
    float outlineWidth = 0;  ///< Metres around each glyph.
    Color outlineColor = Black;
    bool facesCamera = true;
    bool depthTest = true;  ///< Off draws it over what stands in front.
    float lineSpacing = 1;

    /// In metres on its plane, centred on the origin, and kept until the text or its settings change.
    const TextLayout& Layout() const;
    /// The runs of its markup, as `Layout` last read them.
    const std::vector<TextRun>& Runs() const { return _cache.runs; }

    /// Those enabled, in order of enabling.
    static const std::vector<WorldText*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;

    struct Cache {
        std::string text;
        const Font* font = nullptr;
        float size = 0;
        float lineSpacing = 0;
        std::vector<TextRun> runs;
        TextLayout layout;
    };
    mutable Cache _cache;
};

}  // namespace engine
