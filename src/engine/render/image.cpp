/*
 * Loads, decodes and saves images through SDL, converting between its top-down surfaces and the
 * bottom-up RGBA bytes of Image. The loaders differ only in how they get a surface; FromSurface
 * takes ownership of it, checks it and flips it. Saving runs the other way and encodes in memory
 * before the file is replaced.
 */
#include "engine/render/image.h"

#include "engine/core/math.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fmt/format.h>
#include <fmt/std.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

// Clamps before scaling, so 1.2 gives 255 instead of wrapping round, and 0.25 gives 63.75, which
// rounds to 64.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Turns a surface of any format into an image, flipping its rows to count from the bottom.
Image FromSurface(SDL_Surface* loaded, const Path& path) {
    // Callers pass the loader's result unchecked, so null arrives here while SDL still holds the
    // reason.
    if (!loaded) throw FileError(fmt::format("Cannot read the image {}: {}", path, SDL_GetError()));
    const Surface owned(loaded);
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) throw FileError(fmt::format("Cannot convert the image {}: {}", path, SDL_GetError()));
    Image image(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Rows are copied one at a time because a surface's pitch may exceed width × 4. In an image of
    // height 3, row 0 lands in row 2.
    for (int row = 0; row < image.height; ++row)
        std::memcpy(&image.pixels[static_cast<std::size_t>(image.height - 1 - row) * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row * rgba->pitch),
                    rowBytes);
    return image;
}

SDL_RWops* OpenForReading(const Path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) throw FileError(fmt::format("Cannot open the image {}: {}", path, SDL_GetError()));
    return file;
}

/// Collects what SDL writes into a string.
std::size_t AppendToString(SDL_RWops* context, const void* data, std::size_t size, std::size_t count) {
    // SDL expects the number of objects written, not bytes; a smaller number would count as a
    // failed write.
    static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

// Negative sizes become 0. The buffer is sized from the clamped members, hence `this->`, as the
// parameters have the same names.
Image::Image(int width, int height, Color fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) * 4) {
    const std::uint8_t rgba[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
}

Color Image::At(int x, int y) const {
    // The bounds check covers the whole array, not the row, so the caller must keep x below width.
    const std::uint8_t* p =
        &pixels.at((static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, Color color) {
    std::uint8_t* p =
        &pixels.at((static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4);
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

Image LoadImage(const Path& path) {
    // The 1 hands the stream to SDL_image, which closes it whether or not loading succeeds.
    return FromSurface(IMG_Load_RW(OpenForReading(path), 1), path);
}

Image DecodeImage(std::string_view bytes, const Path& name) {
    // The stream reads the caller's bytes in place; decoding ends before this returns, so they
    // need not live longer. For empty input SDL gives no stream, and FromSurface turns the null
    // into a FileError.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(source ? IMG_Load_RW(source, 1) : nullptr, name);
}

Image LoadSvg(const Path& path, int width, int height) {
    // Unlike the other loaders this one leaves the stream open.
    SDL_RWops* source = OpenForReading(path);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    // Closed before FromSurface, whose exception would otherwise skip this and leak the stream.
    SDL_RWclose(source);
    return FromSurface(surface, path);
}

void SavePng(const Image& image, const Path& path) {
    std::vector<std::uint8_t> topDown(image.pixels.size());
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    for (int row = 0; row < image.height; ++row)
        std::memcpy(&topDown[static_cast<std::size_t>(row) * rowBytes],
                    &image.pixels[static_cast<std::size_t>(image.height - 1 - row) * rowBytes], rowBytes);
    // The surface borrows the pixels of topDown, which is declared first and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), image.width, image.height, 32,
                                                             static_cast<int>(rowBytes), SDL_PIXELFORMAT_ABGR8888));
    if (!surface) throw FileError(fmt::format("Cannot encode {}: {}", path, SDL_GetError()));
    std::string encoded;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) throw FileError(fmt::format("Cannot encode {}: {}", path, SDL_GetError()));
    sink->write = AppendToString;
    // The final 1 passed to IMG_SavePNG_RW makes it call this, which frees the stream itself; the
    // string stays with this function.
    sink->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    sink->hidden.unknown.data1 = &encoded;
    if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0)
        throw FileError(fmt::format("Cannot encode {}: {}", path, SDL_GetError()));
    // Reached only with a complete encoding, so a failed one leaves the existing file untouched.
    ReplaceFile(path, encoded);
}

}  // namespace engine
