/*
 * Downloads one image into memory, saves it as a PNG in the SDK's folder and hands the path and
 * pixel size to a callback. Transport errors, HTTP errors and failed saves go to onError as text,
 * and either callback may be empty.
 */
#include "publisher/net/texture_download.h"

#include "engine/net/http.h"
#include "platform/images.h"
#include "publisher/core/utils.h"
#include "publisher/net/generic_network_manager.h"

namespace publisher {

using namespace engine;

namespace {

/// An offer's picture is a PNG or similar of at most a phone screen's size: a few megabytes at the most.
constexpr std::size_t MostImageBytes = 8 * 1024 * 1024;

}  // namespace

Task<> DownloadTexture(Lifetime, std::string url, std::function<void(const DownloadedImage&)> onSuccess,
                       std::function<void(const std::string&)> onError) {
    // The guard stops the transfer if this routine ends while it still waits.
    const StoppedOnExit<HttpResponse> transfer{
        Http::Send({.url = url, .timeoutSeconds = 60, .followRedirects = true, .maxBodyBytes = MostImageBytes})};
    const HttpResponse response = co_await transfer.task;
    if (!response.IsSuccess()) {
        // A transport error has its own text; otherwise the status is reported, as in "HTTP 404".
        if (onError) onError(response.IsTransportError() ? response.error : "HTTP " + std::to_string(response.status));
        co_return;
    }
    try {
        const Path path = Utils::GetSubdirectoryPath() / Utils::GetFileNameFromUrl(url);
        const auto size = platform::SaveAsPng(response.body, path);
        // Without a size there is no picture to announce, so the routine ends here.
        if (!size) {
            if (onError) onError("Failed to download the texture");
            co_return;
        }
        if (onSuccess) onSuccess({path, size->width, size->height});
    } catch (const std::exception& error) {
        if (onError) onError(std::string("Error processing the image: ") + error.what());
    }
}

}  // namespace publisher
