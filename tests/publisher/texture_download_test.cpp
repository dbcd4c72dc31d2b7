#include "publisher/net/texture_download.h"

#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace test {
namespace {

using namespace publisher;
using TextureDownloadTest = EngineTest;

/// A 2 × 1 picture in the plainest format there is.
std::string TinyBitmap() {
    std::string bmp = {'B', 'M'};
    const auto put = [&bmp](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(54 + 8, 4), put(0, 4), put(54, 4);
    put(40, 4), put(2, 4), put(1, 4), put(1, 2), put(24, 2), put(0, 4), put(8, 4), put(2835, 4), put(2835, 4),
        put(0, 4), put(0, 4);
    bmp += std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    return bmp;
}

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
    EXPECT_EQ(ReadFile(moved->image->path)->substr(1, 3), "PNG");

    EXPECT_EQ(download(server.Url("/text"))->error, "Failed to download the texture");
    EXPECT_FALSE(download(server.Url("/to-file"))->image);
    EXPECT_FALSE(download("file://" + secret.string())->image);
    EXPECT_EQ(download(server.Url("/missing"))->error, "HTTP 404");
}

}  // namespace
}  // namespace test
