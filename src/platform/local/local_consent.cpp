/*
 * Asks for, keeps and reports the player's consent on this machine. The banner gives an answer to
 * Show, Keep writes it as JSON under AnswerKey, and StoredAnswer reads it back against the
 * catalogue. The stored text is the only copy: Initialize, the next banner and GetTcfData each
 * read it again, so they agree without any cached state. Callbacks of Initialize and GetTcfData
 * run before those methods return.
 */
#include "platform/local/local_consent.h"

#include "engine/core/crypto.h"
#include "engine/core/immortal.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/core/time.h"
#include "platform/local/consent_banner.h"

namespace platform {

using namespace engine;

namespace {

std::unique_ptr<ConsentPlatform>& Installed() {
    static auto& installed = *new std::unique_ptr<ConsentPlatform>;
    return installed;
}

}  // namespace

ConsentPlatform& ConsentManagement() {
    // Created on demand, so a platform installed earlier is used instead, and installing null
    // makes the next call start a new, uninitialized local one.
    if (!Installed()) Installed() = std::make_unique<LocalConsentPlatform>();
    return *Installed();
}

void InstallConsentPlatform(std::unique_ptr<ConsentPlatform> consentPlatform) {
    Installed() = std::move(consentPlatform);
}

// The ids are the keys of the stored answer, so a renamed service reads as refused. The order
// fixes each service's bit in the consent string, so a reordering changes what the bits mean.
std::vector<ServiceConsent> LocalConsentPlatform::Catalogue() {
    return {
        {"svc_crash", "Crash reports", false},
        {"svc_analytics", "Analytics", false},
        {"svc_attribution", "Install attribution", false},
        {"svc_network_a", "Ad partner A", false},
        {"svc_network_b", "Ad partner B", false},
        {"svc_network_c", "Ad partner C", false},
        {"svc_network_d", "Ad partner D", false},
        {"svc_network_e", "Ad partner E", false},
    };
}

void LocalConsentPlatform::Initialize(std::function<void(bool shouldCollectConsent)> onReady,
                                      std::function<void(const std::string& error)>) {
    if (_rulesetId.empty()) Log::Warning("The consent platform starts without a ruleset id");
    _isInitialized = true;
    // Consent has to be collected when no answer can be read, which covers a missing one as well
    // as a damaged one. The failure callback is not used.
    if (onReady) onReady(!StoredAnswer().has_value());
}

std::optional<ConsentAnswer> LocalConsentPlatform::StoredAnswer() {
    const std::string text = StoredSettings::GetString(AnswerKey);
    if (text.empty()) return std::nullopt;
    Json stored;
    try {
        stored = ParseJson(text);
    } catch (const std::exception& error) {
        Log::Warning("The kept consent answer cannot be read and is asked again: {}", error.what());
        return std::nullopt;
    }
    if (!stored.is_object() || !stored.contains("services") || !stored["services"].is_object()) return std::nullopt;
    // Starts from the catalogue rather than the stored keys, so stored ids that it does not list
    // are dropped and the order stays that of the catalogue. The interaction is not stored and
    // always comes back as None.
    ConsentAnswer answer{Catalogue(), ConsentInteraction::None};
    for (ServiceConsent& service : answer.services) {
        const auto found = stored["services"].find(service.templateId);
        // A service that is missing or holds something other than a boolean counts as refused. The
        // type is tested before the value is taken, as the order of the conditions ensures.
        service.status = found != stored["services"].end() && found->is_boolean() && found->get<bool>();
    }
    return answer;
}

void LocalConsentPlatform::Keep(const ConsentAnswer& answer) {
    Json services = Json::object();
    for (const ServiceConsent& service : answer.services) services[service.templateId] = service.status;
    StoredSettings::SetString(AnswerKey, DumpJson({{"created", Time::UtcMilliseconds()}, {"services", services}}));
    // The answer must outlive a process that is killed right after it.
    StoredSettings::Flush();
}

std::string LocalConsentPlatform::EncodeConsentString(const ConsentAnswer& answer, std::int64_t utcMilliseconds) {
    std::string bytes;
    bytes.push_back(static_cast<char>(StringVersion));
    // Time is cut to tenths of a second and a negative time becomes 0. The low 40 bits are written
    // with the highest byte first: 1234 ms gives 12, stored as 00 00 00 00 0C.
    const auto deciseconds = static_cast<std::uint64_t>(std::max<std::int64_t>(utcMilliseconds, 0) / 100);
    for (int shift = 32; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((deciseconds >> shift) & 0xFF));
    bytes.push_back(static_cast<char>(answer.services.size() & 0xFF));
    std::uint8_t bits = 0;
    for (std::size_t i = 0; i < answer.services.size(); ++i) {
        // The first service takes the highest bit of its byte. With eight services and only the
        // first and third allowed, the byte is 0x80 | 0x20 = 0xA0.
        if (answer.services[i].status) bits = static_cast<std::uint8_t>(bits | (0x80 >> (i % 8)));
        // A byte is written when it is full or the services end, so 8 services give one byte, 9
        // give two and none give no byte at all.
        if (i % 8 == 7 || i + 1 == answer.services.size()) {
            bytes.push_back(static_cast<char>(bits));
            bits = 0;
        }
    }
    return ToBase64Url(bytes);
}

void LocalConsentPlatform::ShowFirstLayer(const ConsentBannerSettings& settings,
                                          std::function<void(const ConsentAnswer&)> onDismiss) {
    Show(false, settings, std::move(onDismiss));
}

void LocalConsentPlatform::ShowSecondLayer(const ConsentBannerSettings& settings,
                                           std::function<void(const ConsentAnswer&)> onDismiss) {
    Show(true, settings, std::move(onDismiss));
}

void LocalConsentPlatform::Show(bool isSecondLayer, const ConsentBannerSettings& settings,
                                std::function<void(const ConsentAnswer&)> onDismiss) {
    ConsentAnswer current = StoredAnswer().value_or(ConsentAnswer{Catalogue(), ConsentInteraction::None});
    // The answer is kept before onDismiss runs, so a callback that asks for the stored answer or
    // the consent string gets the new one. Keep is static and the lambda does not hold this
    // platform, so the banner may outlast it.
    ConsentBanner::Show(isSecondLayer, settings, std::move(current),
                        [onDismiss = std::move(onDismiss)](const ConsentAnswer& answer) {
                            // Closing the second layer without a choice keeps the earlier answer.
                            if (answer.interaction != ConsentInteraction::Closed) Keep(answer);
                            if (onDismiss) onDismiss(answer);
                        });
}

// Every catalogue entry starts without consent, so the catalogue itself is the refusal. Once kept
// it counts as an answer, and Initialize no longer asks for consent.
void LocalConsentPlatform::DenyAll() {
    ConsentAnswer answer{Catalogue(), ConsentInteraction::DenyAll};
    Keep(answer);
}

void LocalConsentPlatform::GetTcfData(std::function<void(const std::string& tcString)> onData) {
    if (!onData) return;
    const std::string text = StoredSettings::GetString(AnswerKey);
    const auto answer = StoredAnswer();
    if (!answer) return onData("");
    // Stands in when the stored answer has no whole-number creation time; the string then differs
    // from one call to the next. Without an answer the callback has already received an empty
    // string.
    std::int64_t created = Time::UtcMilliseconds();
    try {
        if (const Json stored = ParseJson(text); stored.contains("created") && stored["created"].is_number_integer())
            created = stored["created"].get<std::int64_t>();
    } catch (const std::exception&) {
        created = Time::UtcMilliseconds();  // StoredAnswer read it already; the creation time alone falls back to now
    }
    onData(EncodeConsentString(*answer, created));
}

}  // namespace platform
