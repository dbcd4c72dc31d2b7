/*
 * Finds the game's own picture for a popup kind and puts it on an image element. The popup kind
 * becomes a name prefix, the folder is searched for matching files, and the result is either an
 * SVG's path or a sprite made from a PNG. SetupGameImage turns that result, or its absence, into
 * the visible state of the image.
 */
#include "publisher/popups/popup_game_image_loader.h"

#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "publisher/core/tundrel_log.h"

#include <algorithm>
#include <vector>

namespace publisher {
namespace {

/// The folder's files of that extension whose name starts with the key, in the order of their names.
std::vector<Path> Matching(const Path& folder, std::string_view extension, std::string_view key) {
    std::vector<Path> found;
    // With an error code the iterator does not throw: a folder that cannot be opened gives an
    // empty range and so an empty list.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const Path& path = entry.path();
        // The extension to match has to be passed in lower case and with its dot, since only the
        // file's side is lowered here. The same holds for the key.
        if (!entry.is_regular_file(ignored) || ToLower(path.extension().string()) != extension) continue;
        if (ToLower(Trim(path.stem().string())).starts_with(key)) found.push_back(path);
    }
    // Directory iteration has no defined order, so without the sort the chosen picture could
    // differ between devices.
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::optional<PopupGameImageLoader::GameImage> PopupGameImageLoader::LoadGameImageSprite(std::string_view prefix,
                                                                                         const Path& folder) {
    const std::string trimmed(Trim(prefix));
    if (trimmed.empty()) return std::nullopt;
    // A prefix " Tos " gives the key "tosgameimage".
    const std::string key = ToLower(trimmed) + "gameimage";
    // An SVG is returned by path alone and is not read here, so this branch makes no texture.
    if (const auto svgs = Matching(folder, ".svg", key); !svgs.empty()) return GameImage{svgs.front().string(), {}};
    const auto pictures = Matching(folder, ".png", key);
    if (pictures.empty()) return std::nullopt;
    try {
        return GameImage{
            "", TextureToSprite(std::make_shared<Texture>(LoadImage(pictures.front()),
                                                          TextureOptions{TextureFilter::Linear, TextureWrap::Clamp}))};
    } catch (const FileError& error) {
        // A damaged picture leaves the popup without one rather than without its buttons.
        TundrelLog::LogError("PopupGameImageLoader", error.what());
        return std::nullopt;
    }
}

std::optional<PopupGameImageLoader::GameImage> PopupGameImageLoader::LoadGameImageSpriteForPopup(PopupType popupType) {
    return LoadGameImageSprite(PopupTypeToKey(popupType));
}

void PopupGameImageLoader::SetupGameImage(UiImage* image, PopupType popupType) {
    if (!image) return;
    const auto found = LoadGameImageSpriteForPopup(popupType);
    // Both fields are written even when nothing was found, so a reused image does not keep an
    // earlier popup's picture.
    image->icon = found ? found->icon : "";
    image->sprite = found ? found->sprite : Sprite{};
    image->preserveAspect = true;
    image->Object().SetActive(found.has_value());
}

Sprite PopupGameImageLoader::TextureToSprite(std::shared_ptr<const Texture> texture) {
    return Sprite::Of(std::move(texture));
}

}  // namespace publisher
