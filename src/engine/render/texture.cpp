/*
 * Creates RGBA8 textures from pixels, from assets or with no contents, and replaces their pixels
 * later. Both constructors end in `Allocate`, which makes the GL texture and sets its filters and
 * wrapping from the options; `Update` goes back there only when the size changes.
 */
#include "engine/render/texture.h"

namespace engine {

Texture::Texture(int width, int height, Options options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options) {
    Allocate(nullptr);
}

Texture::Texture(const Image& image, Options options)
    : _width(std::max(image.width, 1)), _height(std::max(image.height, 1)), _options(options) {
    // An empty image passes null, which reserves storage without defined contents. Sizes are kept
    // at 1 or more.
    Allocate(image.IsEmpty() ? nullptr : image.pixels.data());
}

std::shared_ptr<Texture> Texture::FromAsset(std::string_view name, Options options) {
    return std::make_shared<Texture>(LoadImage(AssetPath(name)), options);
}

std::shared_ptr<Texture> Texture::FromSvgAsset(std::string_view name, int width, int height, Options options) {
    return std::make_shared<Texture>(LoadSvg(AssetPath(name), width, height), options);
}

// Each call makes a new GL name, so a `Name()` kept from before a resize no longer refers to this
// texture.
void Texture::Allocate(const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    _name = TextureName(name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const bool isMipmapped = _options.filter == TextureFilter::Mipmapped;
    // Magnifying has no mipmap modes in GL, so `Mipmapped` shares plain linear filtering here and
    // differs only when shrinking.
    const GLint magnify = _options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    const GLint wrap = _options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (isMipmapped && pixels) glGenerateMipmap(GL_TEXTURE_2D);
    CheckGl("creating a texture");
}

void Texture::Update(const Image& image) {
    // A 0 by 0 image never matches the stored size, which is at least 1 by 1, so it takes this
    // branch and does not reach the upload below.
    if (image.width != _width || image.height != _height) {
        _width = std::max(image.width, 1);
        _height = std::max(image.height, 1);
        Allocate(image.IsEmpty() ? nullptr : image.pixels.data());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _name.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The upload replaces only the largest level; without this the smaller ones would still show
    // the old image.
    if (_options.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards, so a later `Allocate` or `Update` binds its texture to
    // that same unit.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _name.Get());
}

}  // namespace engine
