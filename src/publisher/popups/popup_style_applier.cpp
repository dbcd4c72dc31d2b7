/*
 * Colours popups from the hex strings of the style configuration. Strings are parsed into colours,
 * and each one that parses is written to its image or text. A missing style, element or unreadable
 * colour leaves what the template had, so a partial configuration still works. Only title outlines
 * can go through the conversion to linear light; the other colours are used as written.
 */
#include "publisher/popups/popup_style_applier.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/popups/popup_ui_config.h"

#include <cmath>

namespace publisher {
namespace {

// Reads the digits from left to right in either case: "4A" gives 4 * 16 + 10 = 74. The caller
// passes two digits at a time, which keeps the result within 0 to 255.
std::optional<int> HexByte(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

// The sRGB decoding curve, for channels from 0 to 1. It is a straight line near black and a power
// curve above it, so 0.5 becomes about 0.214.
float GammaToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

/// As 8-bit channels, halves rounded to even.
Color Quantized(Color color) {
    // A channel of 0.214 is 54.57 steps of 255 and becomes 55 / 255, about 0.2157. The clamp keeps
    // values outside 0 to 1 within the range of a byte.
    const auto channel = [](float value) { return std::clamp(std::nearbyint(value * 255), 0.0f, 255.0f) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

std::optional<Color> PopupStyleApplier::ParseHexColor(std::string_view hex, bool convertForLinearProject) {
    std::string_view digits = Trim(hex);
    if (digits.empty()) return std::nullopt;
    if (digits.front() == '#') digits.remove_prefix(1);
    // Accepts RRGGBB or RRGGBBAA after the optional '#'. The three-digit short form is refused,
    // and so is a lone "#".
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 1, so a six-digit colour is opaque.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        const auto byte = HexByte(digits.substr(i * 2, 2));
        if (!byte) {
            TundrelLog::LogError("PopupStyleApplier",
                                 "Invalid color hex '" + std::string(hex) + "': not a hexadecimal byte");
            return std::nullopt;
        }
        channels[i] = static_cast<float>(*byte) / 255;
    }
    Color color{channels[0], channels[1], channels[2], channels[3]};
    // Alpha is coverage and not light, so it stays unconverted.
    if (convertForLinearProject && IsLinearProject)
        color = {GammaToLinear(color.r), GammaToLinear(color.g), GammaToLinear(color.b), color.a};
    return color;
}

bool PopupStyleApplier::TryParseHexColor(std::string_view hex, Color& color, bool convertForLinearProject) {
    const auto parsed = ParseHexColor(hex, convertForLinearProject);
    // On failure the caller's colour keeps its value, so it can be preset with a default.
    if (parsed) color = *parsed;
    return parsed.has_value();
}

void PopupStyleApplier::ApplyColor(UiImage* image, std::string_view colorHex) {
    if (!image) return;
    if (const auto color = ParseHexColor(colorHex, false)) image->color = *color;
}

void PopupStyleApplier::ApplyBackground(PopupType popupType, UiImage* image) {
    if (const PopupStyleData* style = PopupUIStyleConfig::GetStyle(popupType)) ApplyColor(image, style->background);
}

void PopupStyleApplier::ApplyTitleStyle(const std::vector<Ref<Text>>& titleTexts, std::string_view colorHex,
                                        std::string_view outlineHex, std::optional<bool> titleOutlineLinearCorrected) {
    const auto color = ParseHexColor(colorHex, false);
    // Parsed once for all the texts. The outline alone may be converted, depending on the style's
    // own flag, while the title colour above never is.
    const auto outline = ParseHexColor(outlineHex, ShouldConvertOutlineForLinearProject(titleOutlineLinearCorrected));
    for (const Ref<Text>& text : titleTexts) {
        if (!text) continue;
        if (color) text->color = *color;
        // The outline is rounded to byte steps after any conversion; the face colour is set
        // unrounded.
        if (outline) text->outlineColor = Quantized(*outline);
    }
}

void PopupStyleApplier::ApplyToBasePopup(PopupType popupType, UiImage* popupBackgroundImage,
                                         UiImage* buttonContainerImage, UiImage* buttonImage,
                                         UiImage* titleBackgroundImage, const std::vector<Ref<Text>>& titleTexts,
                                         const std::vector<Ref<UiImage>>& dividers) {
    const PopupStyleData* style = PopupUIStyleConfig::GetStyle(popupType);
    if (!style) return;
    ApplyColor(popupBackgroundImage, style->background);
    ApplyColor(titleBackgroundImage, style->titleBackground);
    ApplyColor(buttonContainerImage, style->buttonContainer);
    ApplyColor(buttonImage, style->buttonPrimary);
    ApplyTitleStyle(titleTexts, style->title, style->titleOutline, style->titleOutlineLinearCorrected);
    // Each divider gets the same colour, and ApplyColor skips references that are null.
    for (const Ref<UiImage>& divider : dividers) ApplyColor(divider.Get(), style->divider);
}

void PopupStyleApplier::ApplyToInGameSettings(UiImage* panelBackground, const std::vector<Ref<Text>>& titleTexts) {
    const PopupStyleData* style = PopupUIStyleConfig::GetStyle(PopupType::InGameSettings);
    if (!style) return;
    // The panel colour sits in an optional layout section. Without that section the panel keeps
    // its colour and the titles are still styled.
    if (style->layout) ApplyColor(panelBackground, style->layout->panel);
    ApplyTitleStyle(titleTexts, style->title, style->titleOutline, style->titleOutlineLinearCorrected);
}

}  // namespace publisher
