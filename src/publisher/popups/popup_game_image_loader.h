#pragma once

#include "engine/core/files.h"
#include "engine/ui/ui_image.h"
#include "publisher/popups/popup_type.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace publisher {

using namespace engine;

/// The game's own picture on a popup: the first image of the folder whose name starts with the popup kind's name and
/// "gameimage", whatever the case, such as "tosgameimage_run.svg" for the terms.
class PopupGameImageLoader {
public:
    static constexpr std::string_view ImagesResourcePath = "TundrelUI/GameImages";

    /// An SVG drawn at the size it shows at, or a picture's whole texture.
    struct GameImage {
        std::string icon;  ///< The SVG's whole path; empty for a picture.
        Sprite sprite;
    };

    /// The folder's SVG images are searched first, then its PNG pictures, each in the order of their names. Nothing
    /// for an empty prefix. A picture needs a GL context.
    static std::optional<GameImage> LoadGameImageSprite(std::string_view prefix,
                                                        const Path& folder = AssetPath(ImagesResourcePath));
    static std::optional<GameImage> LoadGameImageSpriteForPopup(PopupType popupType);
    /// Shows the popup kind's picture on the image, in its own proportions, or clears and hides the image.
    static void SetupGameImage(UiImage* image, PopupType popupType);
    /// All of the texture, drawn about its centre.
    static Sprite TextureToSprite(std::shared_ptr<const Texture> texture);
};

}  // namespace publisher
