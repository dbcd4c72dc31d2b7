/*
 * Serves the core's native calls on a desktop: it sends posts, reads device facts from the system
 * and from the data folder, and hands dialogs to `NativeDialogLayer`. `TundrelPost` files a post
 * in `_posts` and queues its id in `_waiting`; `SendNext` starts `Send` for the front one, and
 * `Send` calls `SendNext` again when its response is in. A failed post leaves `_posts` before it
 * goes back to the core as a "FailedRequest" answer. `FinishPosts` ends the queue and reports what
 * is left as offline. Dialogs pass through `Record`, which keeps them in `_shown` and routes the
 * player's choice to `Answer`.
 */
#include "platform/local/local_native_controller.h"
#include "platform/local/native_dialog_layer.h"

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "platform/settings.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

using namespace engine;

// These are names inside `DataFolder()`. Renaming one makes `StoredValue` miss what an earlier run
// saved and make a new value.
constexpr std::string_view DeviceIdFile = "device_id";
constexpr std::string_view InstallTimeFile = "install_time";
/// The player's answer to the notification permission, which a phone asks for once.
constexpr std::string_view NotificationPermissionFile = "notification_permission";
// Serves both as the method name sent to the core and as the test for which dialog answers are
// saved.
constexpr std::string_view PermissionMethod = "ReceiveNotificationPermission";

// Gives the first number after `field` on the first line that starts with it, or on the first line
// of all when `field` is empty. "MemTotal:  16384000 kB" with "MemTotal:" leaves "16384000 kB"
// after trimming, and the part before the space gives 16384000. A missing file, a missing field
// and text that is no number all give 0, so callers cannot tell these from a real 0.
std::int64_t ReadNumber(const std::string& path, std::string_view field = "") {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (!field.empty() && !line.starts_with(field)) continue;
        const std::string_view rest =
            field.empty() ? std::string_view(line) : std::string_view(line).substr(field.size());
        return ParseLong(Split(Trim(rest), ' ').front()).value_or(0);
    }
    return 0;
}

// The second number in statm is the resident size in pages, so it is multiplied by the page size:
// 25600 pages of 4096 bytes are 104857600 bytes, or 100 MiB. If the file cannot be read, both
// counts stay 0.
std::int64_t ResidentBytes() {
    std::ifstream file("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    file >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

LocalNativeController::LocalNativeController() = default;

// The body runs before any member is destroyed, so the lifetime ends while the posts and their
// tasks still exist.
LocalNativeController::~LocalNativeController() {
    EndLifetime();
}

void LocalNativeController::TundrelPost(const std::string& url, const std::string& body, const std::string& gameId,
                                        const std::string& authToken, int tryCount) {
    const int id = ++_lastPostId;
    // The entry must exist before `SendNext` runs, which skips ids that have none, and `Send`
    // reads the address and body from it.
    _posts[id] = Post{url, body, tryCount, Time::UtcMilliseconds(), {}};
    _waiting.push_back({id, gameId, authToken});
    SendNext();
}

// Starts waiting posts until one is under way or the queue is empty. It is a loop because a `Send`
// that finishes within its own call has already cleared `_isSending`, and the next post may then
// go at once.
void LocalNativeController::SendNext() {
    while (!_isSending && !_waiting.empty()) {
        const Waiting next = std::move(_waiting.front());
        _waiting.pop_front();
        if (!_posts.contains(next.id)) continue;
        _isSending = true;
        auto task = Send(next.id, next.gameId, next.authToken);
        // Looked up again instead of holding a reference from before the call: `Send` erases the
        // entry when it finishes, and then there is nowhere to keep the task.
        if (const auto post = _posts.find(next.id); post != _posts.end()) post->second.task = std::move(task);
    }
}

Task<> LocalNativeController::Send(int id, std::string gameId, std::string authToken) {
    // Copied out because the entry in `_posts` may be gone by the time the request ends.
    const std::string url = _posts.at(id).url;
    const std::string body = _posts.at(id).body;
    const HttpResponse response = co_await Http::Send({
        .method = "POST",
        .url = url,
        .headers = {{"Content-Type", "application/json"},
                    {"Content-Encoding", "gzip"},
                    {"Authorization", authToken},
                    {"GameID", gameId}},
        .body = body,
        .timeoutSeconds = PostTimeoutSeconds,
        .maxBodyBytes = MostAnswerBytes,
        .keepsBody = false,
    });
    // Cleared before the early return and before `SendNext`, which would start nothing while it is
    // set.
    _isSending = false;
    const auto post = _posts.find(id);
    // `FinishPosts` empties `_posts` and reports those entries itself, so a post missing here must
    // not be reported a second time.
    if (post == _posts.end()) co_return;
    // Taken out of the map before the report, so `PendingPosts` and `HeldPosts` no longer count a
    // post that the core is told has failed.
    const Post done = std::move(post->second);
    _posts.erase(post);
    if (!response.IsSuccess()) ReportFailed(done, response.status, response.IsTransportError());
    SendNext();
}

std::string LocalNativeController::FailureText(const Post& post, std::int64_t lastTry, int statusCode, bool isOffline) {
    Json failed = Json::object();
    failed["url"] = post.url;
    failed["data"] = post.body;
    failed["tryCount"] = post.tryCount;
    failed["lastTryTS"] = lastTry;
    failed["isOffline"] = isOffline;
    failed["statusCode"] = statusCode;
    return DumpJson(failed);
}

void LocalNativeController::ReportFailed(const Post& post, int statusCode, bool isOffline) {
    // The text is built now and moved into the posted call, because `post` is the caller's object
    // and is gone by the time a later frame runs.
    std::string text = FailureText(post, Time::UtcMilliseconds(), statusCode, isOffline);
    // A phone answers later, on the main thread; so does this, except when no frame will come.
    if (_isFinishing)
        Answer("FailedRequest", text);
    else
        PostToMainThread(this, [this, text = std::move(text)] { Answer("FailedRequest", text); });
}

// Describes the posts not yet settled in the same form as a failure report, without removing them.
// The time handed over stands in for the last try, with status 0 and not offline, since no result
// is known yet.
std::vector<std::string> LocalNativeController::HeldPosts() const {
    std::vector<std::string> held;
    held.reserve(_posts.size());
    // By id, which is the order they were handed over in.
    for (const auto& [id, post] : _posts) held.push_back(FailureText(post, post.handedAt, 0, false));
    return held;
}

// Gives the requests up to `seconds` to end, then stops the rest and reports each with status 0 as
// offline. While `_isFinishing` is set, `ReportFailed` answers within the call, so the core has
// every report before this returns.
void LocalNativeController::FinishPosts(double seconds) {
    _isFinishing = true;
    Http::WaitForAll(seconds);
    _waiting.clear();
    _isSending = false;
    // Emptied in one step before the loop, so the loop walks its own map even if an answer leads
    // back into this class and changes `_posts`.
    auto unfinished = std::exchange(_posts, {});
    for (auto& [id, post] : unfinished) {
        post.task.Stop();
        ReportFailed(post, 0, true);
    }
    _isFinishing = false;
}

std::string LocalNativeController::GetBuildNumber() {
    return std::string(BuildNumber());
}

// Takes the first of the three variables that names a real locale and cuts off the encoding and
// modifier: "de_DE.UTF-8" gives "de_DE". "C.UTF-8" is cut to "C" and passed over, so the next
// variable is tried; "en_US" is the last resort.
std::string LocalNativeController::GetLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view locale = std::string_view(value).substr(0, std::string_view(value).find_first_of(".@"));
        if (locale != "C" && locale != "POSIX") return std::string(locale);
    }
    return "en_US";
}

std::string LocalNativeController::FetchAdId() {
    // A desktop has no advertising id; a stable random one stands in, like a phone's that was never reset.
    return StoredValue("advertising_id", [] { return NewGuid(); });
}

std::string LocalNativeController::GetDeviceId() {
    return StoredValue(DeviceIdFile, [] { return NewGuid(); });
}

int LocalNativeController::GameMemoryUsage() {
    return Saturate<int>(ResidentBytes() / (1024 * 1024));
}

// MemTotal is in kB, hence the factor 1024. With 16384000 kB in total and 800 MiB resident this
// gives 5; fractions are dropped. An unreadable total gives 0 instead of a division by zero.
int LocalNativeController::GameMemoryUsagePercentage() {
    const std::int64_t total = ReadNumber("/proc/meminfo", "MemTotal:") * 1024;
    return total > 0 ? Saturate<int>(ResidentBytes() * 100 / total) : 0;
}

float LocalNativeController::GetBatteryLevel() {
    for (const char* battery : {"BAT0", "BAT1"}) {
        const std::string path = std::string("/sys/class/power_supply/") + battery + "/capacity";
        // `ReadNumber` gives 0 for a battery that is not there, so only a positive reading is
        // used: 57 becomes 0.57.
        if (const auto percent = ReadNumber(path); percent > 0) return std::clamp(percent / 100.0f, 0.0f, 1.0f);
    }
    return 1;  // no battery: on mains power
}

// The time, in UTC milliseconds, of the first call that found nothing stored; later calls read it
// back. Stored text that is no number gives 0.
std::int64_t LocalNativeController::GetFirstInstallTime() {
    const std::string stored = StoredValue(InstallTimeFile, [] { return std::to_string(Time::UtcMilliseconds()); });
    return ParseLong(stored).value_or(0);
}

void LocalNativeController::GetNotificationPermission() {
    // Once answered, a phone tells the answer again without asking.
    if (const auto answered = ReadValue(NotificationPermissionFile)) return Answer(PermissionMethod, *answered);
    if (_isAskingPermission) return;
    // Set before the dialog is shown; further requests are dropped until its answer arrives, and
    // that answer serves them too.
    _isAskingPermission = true;
    Record("notificationPermission", {}, [this](std::string_view method, const std::string& answer) {
        _isAskingPermission = false;
        // Any answer closes the question and is passed on, but only one to the permission method
        // is saved and so ends the asking for later runs.
        if (method == PermissionMethod) WriteValue(NotificationPermissionFile, answer);
        Answer(method, answer);
    });
}

void LocalNativeController::GetToken() {
    // A phone hands out its token without a dialog, whatever the player chose.
    Answer("SetDeviceToken", "local-" + GetDeviceId());
}

void LocalNativeController::SetNetworkGdprConsent(std::string_view network, const std::string& consent) {
    _consents[std::string(network)] = consent;
}

void LocalNativeController::ShowAlertDialog(const std::string& title, const std::string& message) {
    Record("alert", {title, message});
}

void LocalNativeController::ShowForceUpdate(const std::string& title, const std::string& message) {
    Record("forceUpdate", {title, message});
}

void LocalNativeController::ShowConsent(const ConsentDialog& dialog) {
    Record("consent", {dialog.dialogSubviewType, dialog.text, dialog.buttonTitle, dialog.privacyPolicyText,
                       dialog.privacyPolicyUrl, dialog.termsOfServiceText, dialog.termsOfServiceUrl,
                       dialog.dataRequestText, dialog.dataRequestUrl});
}

void LocalNativeController::ShowCcpaDialog(const CcpaDialog& dialog) {
    Record("ccpa", {dialog.action, dialog.title, dialog.content, dialog.privacyPolicyText, dialog.privacyPolicyUrl,
                    dialog.declineActionButtonText, dialog.agreeActionButtonText, dialog.backToGameActionButtonText});
}

void LocalNativeController::ShowReturningUserDialog(const ReturningUserDialog& dialog) {
    Record("returningUser", {dialog.action, dialog.title, dialog.content, dialog.privacyPolicyText,
                             dialog.privacyPolicyUrl, dialog.backToGameButtonText});
}

void LocalNativeController::ShowSettingsView(const std::string& dialogSubviewType, const std::string& actions,
                                             bool showCmpButton, const std::string& playerId) {
    Record("settings", {dialogSubviewType, actions, showCmpButton ? "True" : "False", playerId});
}

void LocalNativeController::ShowBlockedDialog(const BlockedDialog& dialog) {
    Record("blocked", {dialog.title, dialog.content, dialog.warningContent, dialog.buttonTitle});
}

void LocalNativeController::ShowNetworkOfflineDialog(const std::string& content, const std::string& buttonTitle) {
    Record("networkOffline", {content, buttonTitle});
}

void LocalNativeController::ShowCollectibleDialog(const std::string& content, const std::string& buttonTitle) {
    Record("collectible", {content, buttonTitle});
}

void LocalNativeController::ShowVppaDialog(const std::string& content, const std::string& buttonTitle) {
    Record("vppa", {content, buttonTitle});
}

void LocalNativeController::OpenUrlInWebView(const std::string& url) {
    OpenUrlInCustomTab(url);
}

void LocalNativeController::OpenUrlInCustomTab(const std::string& url) {
    // Checked before `Record`, so a refused address appears neither in `Shown` nor on the desktop.
    // An accepted one is recorded even when SDL then fails to open it.
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open an address that is not http, https or mailto");
        return;
    }
    Record("url", {url});
    // SDL hands the address to the desktop's opener as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open the address: {}", SDL_GetError());
}

void LocalNativeController::Record(std::string kind, std::vector<std::string> texts, DialogAnswer answer) {
    _shown.push_back({std::move(kind), std::move(texts)});
    // Dialogs without an answer handler of their own send the choice on unchanged. The permission
    // request passes one, because it has to save the answer first.
    if (!answer) answer = [this](std::string_view method, const std::string& text) { Answer(method, text); };
    NativeDialogLayer::Show(_shown.back(), std::move(answer));
}

// Surrounding white space is trimmed, so a file holding "abc" and a newline gives "abc". A
// `FileError` is logged and treated like a missing value.
std::optional<std::string> LocalNativeController::ReadValue(std::string_view file) {
    try {
        if (const auto stored = ReadFile(DataFolder() / file); stored && !IsBlank(*stored))
            return std::string(Trim(*stored));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    return std::nullopt;
}

void LocalNativeController::WriteValue(std::string_view file, const std::string& value) {
    try {
        ReplaceFile(DataFolder() / file, value);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

// The value is returned even if writing it failed, in which case it holds for this call alone and
// the next one may make another.
std::string LocalNativeController::StoredValue(std::string_view file, std::string (*make)()) {
    if (auto stored = ReadValue(file)) return std::move(*stored);
    std::string value = make();
    WriteValue(file, value);
    return value;
}

bool IsOpenableUrl(std::string_view url) {
    const std::string lower = ToLower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    const bool isWeb = (lower.starts_with("https://") || lower.starts_with("http://")) && Http::IsWebUrl(url);
    // "mailto:" is seven characters long, so the size test refuses one without an address.
    const bool isMail = lower.starts_with("mailto:") && url.size() > 7;
    return (isWeb || isMail) && url.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace platform
