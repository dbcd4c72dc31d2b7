#pragma once

#include "engine/core/task.h"
#include "engine/core/wait.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  ///< GET, POST or PUT.
    std::string url;             ///< http or https only.
    HttpHeaders headers;
    std::optional<std::string> body;
    double timeoutSeconds = 0;  ///< Real seconds for the whole exchange; 0 waits as long as it takes.
    bool followRedirects = false;
    /// Aborts the transfer on the next frame: the task then ends as cancelled.
    std::optional<Cancellation> cancellation;
    /// The most bytes of reply body, as received and again as decoded, that the caller takes: past either the
    /// transfer is aborted, logged once, and ends as a transport error. Set it for what the server may really send.
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
    /// False when only the status matters: the body is counted against the limit and dropped as it arrives.
    bool keepsBody = true;

    /// For a caller that says nothing of its replies: more than a page or an image in the game's own sizes.
    static constexpr std::size_t DefaultMaxBodyBytes = 4 * 1024 * 1024;
};

/// A reply, whatever its status, or a transport error with no reply at all.
struct HttpResponse {
    int status = 0;  ///< 0 when no reply arrived.
    HttpHeaders headers;
    std::string body;   ///< Also the readable text of a 4xx or 5xx reply.
    std::string error;  ///< Why no reply arrived; empty when one did.

    bool IsTransportError() const { return !error.empty(); }
    bool IsHttpError() const { return !IsTransportError() && status >= 400; }
    bool IsSuccess() const { return !IsTransportError() && status >= 200 && status < 300; }
    /// The last header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Transfers over the network without blocking the frame: they advance in `Phase::Network` and their tasks resume on
/// the main thread. Certificates are verified, and redirects are followed only when asked, to http and https alone.
class Http {
public:
    /// Stopping the task aborts the transfer. A request that cannot be sent ends at once with an error and touches
    /// nothing.
    static Task<HttpResponse> Send(HttpRequest request);

    static Task<HttpResponse> Get(std::string url, HttpHeaders headers = {});
    static Task<HttpResponse> Post(std::string url, std::string body, HttpHeaders headers = {});
    static Task<HttpResponse> Put(std::string url, std::string body, HttpHeaders headers = {});

    /// Transfers under way.
    static int ActiveCount();
    /// Blocks for at most that many real seconds while transfers are under way, completing them as they end. For
    /// shutting down, when no frame will run again.
    static void WaitForAll(double realSeconds);
    /// True for an absolute http or https address with a host.
    static bool IsWebUrl(std::string_view url);
};

}  // namespace engine
