/*
 * Fetches small images from a loopback server through DownloadTexture and checks what reaches its
 * two callbacks. The accepted image is followed over a redirect and read back from disk, while
 * plain text, file addresses and a missing page must end without an image.
 */
#include "publisher/net/texture_download.h"

#include "engine/core/files.h"
#include "engine/render/image.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/tiny_image.h"

namespace test {
namespace {

using namespace publisher;
using TextureDownloadTest = EngineTest;

struct Outcome {
    std::optional<DownloadedImage> image;
    std::string error;
};

TEST_F(TextureDownloadTest, KeepsImagesAsPngAndRefusesEverythingElse) {
    const Path secret = dataFolder.path / "secret.png";
    ReplaceFile(secret, TinyBitmap());
    LoopbackServer server;
    server.On("GET", "/offer.bmp", Reply{.body = TinyBitmap(), .contentType = "image/bmp"});
    server.On("GET", "/moved", Reply{.status = 302, .headers = {{"Location", "/offer.bmp"}}});
    server.On("GET", "/text", Reply{.body = "not an image", .contentType = "text/plain"});
    server.On("GET", "/to-file", Reply{.status = 302, .headers = {{"Location", "file://" + secret.string()}}});

    const auto download = [&](std::string url) {
        auto outcome = std::make_shared<Outcome>();
        Await(DownloadTexture(
            Lifetime::Process(), url, [outcome](const DownloadedImage& image) { outcome->image = image; },
            [outcome](const std::string& error) { outcome->error = error; }));
        return outcome;
    };
    const auto moved = download(server.Url("/moved"));
    ASSERT_TRUE(moved->image) << moved->error;
    EXPECT_EQ(moved->image->width, 2);
    EXPECT_EQ(moved->image->height, 1);
    // A PNG file opens with the byte 0x89 and then the letters PNG, so the check starts at offset
    // 1. The source was a bitmap, so this shows that the image was re-encoded.
    EXPECT_EQ(ReadFile(moved->image->path)->substr(1, 3), "PNG");
    const Image saved = LoadImage(moved->image->path);
    EXPECT_EQ(saved.At(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(saved.At(1, 0), (Color{0, 1, 0, 1}));

    EXPECT_EQ(download(server.Url("/text"))->error, "Failed to download the texture");
    EXPECT_FALSE(download(server.Url("/to-file"))->image);
    EXPECT_FALSE(download("file://" + secret.string())->image);
    EXPECT_EQ(download(server.Url("/missing"))->error, "HTTP 404");
}

}  // namespace
}  // namespace test
