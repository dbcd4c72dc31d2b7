#pragma once

#include "engine/render/gl.h"
#include "engine/render/image.h"

#include <memory>

namespace engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Mipmapped;
    TextureWrap wrap = TextureWrap::Clamp;
};

/// An RGBA texture on the GPU. (0, 0) is the bottom left of the image. Share it through a `shared_ptr`.
class Texture {
public:
    using Options = TextureOptions;

    /// Empty, for rendering into.
    Texture(int width, int height, Options options = {TextureFilter::Linear, TextureWrap::Clamp});
    Texture(const Image& image, Options options);
    explicit Texture(const Image& image) : Texture(image, Options{}) {}

    /// From a PNG (or any image SDL_image reads) under `assets/`.
    static std::shared_ptr<Texture> FromAsset(std::string_view name, Options options = {});
    /// An SVG under `assets/`, rasterised at that size in pixels.
    static std::shared_ptr<Texture> FromSvgAsset(std::string_view name, int width, int height, Options options = {});

    void Update(const Image& image);
    void Bind(int unit) const;

    GLuint Name() const { return _name.Get(); }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    void Allocate(const void* pixels);

    TextureName _name;
    int _width;
    int _height;
    Options _options;
};

}  // namespace engine
