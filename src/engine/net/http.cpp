/*
 * Runs HTTP transfers on one libcurl multi handle that is advanced once a frame on
 * `Phase::Network`. `Http::Send` checks the request and hands it to `Transfers`, which sets up an
 * easy handle, lists the transfer and returns its task. `Poll` then moves the bytes, and the
 * libcurl callbacks fill the response and enforce the size limit. Ended transfers leave the list
 * before their tasks complete, because a resumed waiter may call `Send` again. Failures arrive in
 * the response's `error`; a cancellation ends the task as canceled.
 */
#include "engine/net/http.h"

#include "engine/core/immortal.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/frame_loop.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

// Must be a `long`: `curl_easy_setopt` is variadic and reads the argument as that type without
// converting it.
constexpr long MostRedirects = 10;

// Everything one request needs until it ends. libcurl holds raw pointers to this object and to its
// error buffer, body and header list, so it must stay at one address: it is neither copied nor
// moved, only its `unique_ptr` is.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string body;  ///< The request body: libcurl reads it in place.
    HttpResponse response;
    CompletionSource<HttpResponse> source;
    std::optional<Cancellation> cancellation;
    std::size_t maxBodyBytes = 0;
    std::size_t bodyBytes = 0;  ///< Decoded, kept or not.
    bool keepsBody = true;
    bool isOverLimit = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle goes first, as it still refers to the header list. A handle added to the
    // multi handle must have been through `Detach` before this runs.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    // The source is completed only after the transfer has left the list, so a listed transfer
    // whose task no longer runs was stopped by its caller.
    bool IsAbandoned() const { return !source.GetTask().IsRunning(); }
    bool IsCanceled() const { return cancellation && cancellation->IsCanceled(); }
};

/// Receives the body as decoded. Answering less than it was given aborts the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    const std::size_t length = size * count;
    // `bodyBytes` never exceeds the limit, so the subtraction cannot wrap, as adding `length`
    // first might. With a limit of 100 and 90 bytes counted, a chunk of 20 is more than the 10
    // left and is refused whole.
    if (length > transfer.maxBodyBytes - transfer.bodyBytes) {
        transfer.isOverLimit = true;
        return 0;
    }
    transfer.bodyBytes += length;
    if (transfer.keepsBody) transfer.response.body.append(data, length);
    return length;
}

/// Counts the body as it comes off the wire, before decoding: a compressed reply may hold little but never end.
int OnProgress(void* context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // The sign is checked before the cast, which would turn a negative count into a huge one.
    if (received < 0 || static_cast<std::uint64_t>(received) <= transfer.maxBodyBytes) return 0;
    // The flag tells `Finish` why the transfer stopped; libcurl itself reports only that a
    // callback aborted it.
    transfer.isOverLimit = true;
    return 1;
}

/// Called once a header line. A status line starts the headers of another reply: a redirect's or a final one.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* transfer) {
    HttpHeaders& headers = static_cast<Transfer*>(transfer)->response.headers;
    const std::string_view line = Trim(std::string_view(data, size * count));
    // After a followed 302 and then a 200, only the headers of the 200 remain.
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon splits the line, so a value may hold colons of its own. The blank
        // line that ends the headers has none and is skipped.
        headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

// A task that has already ended with an error, so a caller handles a refused request just as it
// handles a failed transfer.
Task<HttpResponse> Refused(std::string why) {
    const CompletionSource<HttpResponse> source;
    source.SetResult(HttpResponse{.error = std::move(why)});
    return source.GetTask();
}

class Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        // The callback captures `this` and stays subscribed for the whole process, so this object
        // must live as long.
        FrameLoop::On(Phase::Network).Subscribe(Lifetime::Process(), [this] { Poll(); });
    }

    Task<HttpResponse> Start(HttpRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->easy = curl_easy_init();
        transfer->cancellation = std::move(request.cancellation);
        transfer->maxBodyBytes = request.maxBodyBytes;
        transfer->keepsBody = request.keepsBody;
        if (!transfer->easy) return Refused("Cannot make a transfer");
        Configure(*transfer, request);
        if (curl_multi_add_handle(_multi, transfer->easy) != CURLM_OK) return Refused("Cannot start a transfer");
        // Taken before the move below, which leaves `transfer` null.
        auto task = transfer->source.GetTask();
        _transfers.push_back(std::move(transfer));
        return task;
    }

    int Count() const { return static_cast<int>(_transfers.size()); }

    // Stands in for the frame loop by calling `Poll` itself. A negative time counts as zero and
    // returns at once.
    void WaitForAll(double realSeconds) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(std::max(0.0, realSeconds)));
        while (!_transfers.empty() && Clock::now() < end) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            // Sleeps until a socket is ready, but for 50 ms at most, so that cancellations are
            // still noticed. With 120 ms left and no traffic the waits are about 50, 50 and 20 ms.
            // The lower bound of 1 keeps the last fraction of a millisecond from becoming a busy
            // loop.
            curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 50)), nullptr);
            Poll();
        }
    }

private:
    static void Configure(Transfer& transfer, HttpRequest& request) {
        CURL* easy = transfer.easy;
        // libcurl copies string options such as this one, so the request may go away once `Start`
        // returns.
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Lets `Poll` get from a finished easy handle back to its transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // 2.5 seconds become 2500 ms. Zero means no time limit to libcurl, and a negative time is
        // raised to zero.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0, request.timeoutSeconds) * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        // A reply that announces more than the limit ends before its body is read.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        // libcurl calls the progress function only when this is switched off.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);

        if (request.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            // Replaces only the method word: a PUT is otherwise set up as a POST, with its body
            // sent from memory.
            if (request.method == "PUT") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            // The fields option below stores a pointer and does not copy, so the body must move
            // into the transfer before its address is taken.
            transfer.body = std::move(request.body).value_or("");
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
            // With an explicit size libcurl does not look for a terminating zero, so the body may
            // hold any bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        }

        // An empty value stops libcurl from sending a header of its own, such as the wait for "100 Continue".
        transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
        for (const auto& [name, value] : request.headers) {
            std::string line = name;
            line.append(": ").append(value);
            // The append copies the line, so the local string may be reused.
            transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    }

    void Poll() {
        if (_transfers.empty()) return;
        std::vector<std::unique_ptr<Transfer>> ended;
        // Stopped and canceled transfers go first, so that they do no more work in the step below.
        // `Detach` leaves null in their slots, and the list keeps its length while it is being
        // walked.
        for (auto& transfer : _transfers)
            if (transfer->IsAbandoned() || transfer->IsCanceled()) ended.push_back(Detach(transfer));

        int running = 0;
        // Does what can be done without blocking; the results are then read from the message
        // queue.
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            // Must come before `Detach`: removing the handle invalidates `message`.
            Finish(*done, message->data.result);
            for (auto& transfer : _transfers)
                if (transfer.get() == done) ended.push_back(Detach(transfer));
        }
        // Drops the slots emptied above. Until this line the list may hold nulls, so nothing that
        // dereferences its entries may run after a `Detach`.
        std::erase(_transfers, nullptr);

        // Completing resumes the waiters, which may start other transfers: the list is settled by now.
        for (const auto& transfer : ended) {
            // Checked again here, so a transfer canceled after its last byte arrived still ends as
            // canceled.
            if (transfer->IsCanceled())
                transfer->source.SetError(TaskCanceled());
            else
                transfer->source.SetResult(std::move(transfer->response));
        }
    }

    // Takes the transfer out of the multi handle and passes ownership to the caller, leaving the
    // slot null.
    std::unique_ptr<Transfer> Detach(std::unique_ptr<Transfer>& transfer) {
        curl_multi_remove_handle(_multi, transfer->easy);
        return std::move(transfer);
    }

    static void Finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // Stored even if an error follows. A reply that is too large may carry status 200, so
        // `error` must be looked at before the status.
        transfer.response.status = static_cast<int>(status);
        // Comes before the general error case, because a limit hit in a callback shows up in
        // `result` only as a write error or an abort.
        if (transfer.isOverLimit || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.response.body.clear();
            transfer.response.body.shrink_to_fit();
            transfer.response.error = fmt::format("The reply is larger than {} bytes", transfer.maxBodyBytes);
            char* url = nullptr;
            curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &url);
            const std::string_view address = url ? url : "";
            // Logged without its query: `/list?page=2` appears as `/list`. With no question mark,
            // `find` gives `npos` and the whole address stays.
            Log::Warning("{}: {}; it was dropped", address.substr(0, address.find('?')), transfer.response.error);
        } else if (result != CURLE_OK) {
            // The buffer holds the more detailed text, but libcurl may leave it empty.
            transfer.response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
        }
    }

    CURLM* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // Searches from the back, so of two headers with the same name the later one wins.
    const auto found = std::find_if(headers.rbegin(), headers.rend(),
                                    [name](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    return found == headers.rend() ? std::nullopt : std::optional(found->second);
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    if (!IsWebUrl(request.url)) return Refused("Only http and https addresses can be fetched: " + request.url);
    // The comparison is exact: `get` in lower case is refused.
    if (request.method != "GET" && request.method != "POST" && request.method != "PUT")
        return Refused("Unsupported method " + request.method);
    return Immortal<Transfers>().Start(std::move(request));
}

Task<HttpResponse> Http::Get(std::string url, HttpHeaders headers) {
    // The fields not named keep their defaults: no time limit, no followed redirects and a 4 MiB
    // reply limit. The same holds for `Post` and `Put`.
    return Send({.url = std::move(url), .headers = std::move(headers)});
}

Task<HttpResponse> Http::Post(std::string url, std::string body, HttpHeaders headers) {
    return Send({.method = "POST", .url = std::move(url), .headers = std::move(headers), .body = std::move(body)});
}

Task<HttpResponse> Http::Put(std::string url, std::string body, HttpHeaders headers) {
    return Send({.method = "PUT", .url = std::move(url), .headers = std::move(headers), .body = std::move(body)});
}

int Http::ActiveCount() {
    return Immortal<Transfers>().Count();
}

void Http::WaitForAll(double realSeconds) {
    Immortal<Transfers>().WaitForAll(realSeconds);
}

bool Http::IsWebUrl(std::string_view url) {
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    // Without flags libcurl wants a scheme in the address and guesses none, so a bare host name
    // fails here. The copy supplies the terminating zero that a `string_view` may lack.
    const bool isParsed = curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
                          curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                          curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    const bool isWeb = isParsed && (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) &&
                       host && *host != '\0';
    // Either pointer may still be null when an earlier check failed; `curl_free` accepts that.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return isWeb;
}

}  // namespace engine
