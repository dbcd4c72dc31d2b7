#pragma once

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "publisher/popups/popup_type.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace publisher {

using namespace engine;

/// Applies the remote colours of a popup kind to a popup's images and titles.
class PopupStyleApplier {
public:
    /// The interface blends in gamma space, so colours are never converted to linear space.
    static constexpr bool IsLinearProject = false;

    static void ApplyToBasePopup(PopupType popupType, UiImage* popupBackgroundImage, UiImage* buttonContainerImage,
                                 UiImage* buttonImage, UiImage* titleBackgroundImage,
                                 const std::vector<Ref<Text>>& titleTexts, const std::vector<Ref<UiImage>>& dividers);
    /// The in-game settings take their panel's colour from the style's layout.
    static void ApplyToInGameSettings(UiImage* panelBackground, const std::vector<Ref<Text>>& titleTexts);
    static void ApplyBackground(PopupType popupType, UiImage* image);
    static void ApplyColor(UiImage* image, std::string_view colorHex);
    static void ApplyTitleStyle(const std::vector<Ref<Text>>& titleTexts, std::string_view colorHex,
                                std::string_view outlineHex, std::optional<bool> titleOutlineLinearCorrected);
    static bool ShouldConvertOutlineForLinearProject(std::optional<bool> titleOutlineLinearCorrected) {
        return titleOutlineLinearCorrected.value_or(true);
    }
    /// "#RRGGBB" or "RRGGBBAA", with or without the hash sign; nothing for any other form.
    static std::optional<Color> ParseHexColor(std::string_view hex, bool convertForLinearProject);
    /// Leaves `color` as it was when the text is not a colour.
    static bool TryParseHexColor(std::string_view hex, Color& color, bool convertForLinearProject);
};

}  // namespace publisher
