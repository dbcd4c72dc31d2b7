#include "platform/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace platform {

std::optional<ImageSize> SaveAsPng(std::string_view imageBytes, const engine::Path& path) {
    SDL_RWops* source = SDL_RWFromConstMem(imageBytes.data(), static_cast<int>(imageBytes.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(source ? IMG_Load_RW(source, 1) : nullptr,
                                                                         SDL_FreeSurface);
    if (!image) return std::nullopt;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const engine::Path draft = engine::Path(path) += ".tmp";
    if (IMG_SavePNG(image.get(), draft.c_str()) != 0) return std::nullopt;
    std::filesystem::rename(draft, path, ignored);
    if (ignored) return std::nullopt;
    return ImageSize{image->w, image->h};
}

}  // namespace platform
