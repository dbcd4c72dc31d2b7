#pragma once

#include "engine/core/files.h"
#include "engine/core/lifetime.h"
#include "engine/core/task.h"

#include <functional>
#include <string>

namespace publisher {

struct DownloadedImage {
    engine::Path path;  ///< A PNG in the offer-asset folder.
    int width = 0;
    int height = 0;
};

/// Fetches an image without the SDK's headers, from http or https only, redirects included, and keeps it as PNG under
/// a name made from its address.
engine::Task<> DownloadTexture(engine::Lifetime owner, std::string url,
                               std::function<void(const DownloadedImage&)> onSuccess,
                               std::function<void(const std::string&)> onError);

}  // namespace publisher
