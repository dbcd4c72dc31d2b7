/*
 * Turns the state texts of the privacy settings view into the title, text, entries and buttons
 * that the dialog layer draws. SettingsViewContent chooses by state, and for "CONTENT" EntriesOf
 * parses the settings record and EntryFor maps each action to an answer sent back, or to an effect
 * run on the press. The effects reach the phone through the current native controller.
 */
#include "platform/local/native_settings_view.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/native_controller.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::string_view Title = "Privacy Settings";
constexpr std::string_view LoadingText = "Loading...";
constexpr std::string_view ErrorText = "Something went wrong.\nPlease try again.";
constexpr std::string_view EmptyText = "There is nothing to change here.";

// A missing key, a value that is no string and a JSON value that is no object all give an empty
// string, so callers can pass a null payload and test just for empty.
std::string TextOf(const Json& object, std::string_view key) {
    if (!object.is_object()) return {};
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

/// The entry's own JSON text; null when it does not parse.
Json PayloadOf(const Json& entry) {
    // The payload is JSON held as a string inside the entry, so it needs a parse of its own.
    try {
        return ParseJson(TextOf(entry, "payload"));
    } catch (const std::exception&) {
        return nullptr;
    }
}

void OpenPage(const std::string& url) {
    // Looked up at the press, not when the entry is built; without a controller nothing opens.
    if (NativeController* native = CurrentNativeController()) native->OpenUrlInCustomTab(url);
}

/// The personalised-ads question of the entry, asked in the phone's own choice dialog, whose answer goes back as
/// the CCPA or the GDPR choice.
void AskPersonalizedAds(const std::string& action, const Json& payload) {
    NativeController* native = CurrentNativeController();
    if (!native) return;
    // The values follow the field order of CcpaDialog, where the decline text stands before the
    // agree text.
    native->ShowCcpaDialog({action, TextOf(payload, "title"), TextOf(payload, "content"),
                            TextOf(payload, "privacy_policy_text"), TextOf(payload, "privacy_policy_url"),
                            TextOf(payload, "decline_text_action_button"), TextOf(payload, "agree_text_action_button"),
                            "Back"});
}

// An entry starts as one that leaves the view open; the branches that leave the view set closes
// themselves.
DialogChoice EntryFor(const Json& entry, std::size_t index) {
    std::string title = TextOf(entry, "title");
    DialogChoice choice{.name = "settings_action_" + std::to_string(index),
                        .label = title.empty() ? "Unknown Action" : title,
                        .closes = false};
    // Upper case makes the match ignore case, and the action handed to the choice dialog is upper
    // case too.
    const std::string kind = ToUpper(TextOf(entry, "action"));
    const Json payload = PayloadOf(entry);
    if (kind == "URL") {
        const std::string url = TextOf(payload, "url");
        choice.effect = [url] {
            if (url.empty()) return Log::Warning("The settings entry has no address to open");
            OpenPage(url);
        };
    } else if (kind == "DATA_REQUEST") {
        choice.answer = "CALL_DATA_REQUEST";
        // A CCPA or GDPR entry whose payload is no object falls through to the warning below and
        // leaves the view open.
        choice.closes = true;
    } else if ((kind == "CCPA" || kind == "GDPR_AD_CONSENT") && payload.is_object()) {
        choice.closes = true;
        // Captured by value, as the press comes long after these locals are gone.
        choice.effect = [kind, payload] { AskPersonalizedAds(kind, payload); };
    } else {
        choice.effect = [kind] { Log::Warning("The settings entry of kind \"{}\" does nothing here", kind); };
    }
    return choice;
}

std::vector<DialogChoice> EntriesOf(const std::string& actions) {
    Json settings;
    try {
        settings = ParseJson(actions);
    } catch (const std::exception& error) {
        Log::Warning("The settings record does not parse: {}", error.what());
    }
    std::vector<DialogChoice> entries;
    // After a failed parse settings is still null, so the end iterator stands in and the list
    // comes out empty.
    const auto list = settings.is_object() ? settings.find("actions") : settings.end();
    if (list == settings.end() || !list->is_array()) return entries;
    // Numbered by the entries kept, not by position: an object, a number and an object give
    // settings_action_0 and settings_action_1.
    for (const Json& entry : *list)
        if (entry.is_object()) entries.push_back(EntryFor(entry, entries.size()));
    return entries;
}

}  // namespace

DialogContent SettingsViewContent(const ShownDialog& view) {
    const auto at = [&](std::size_t index) { return index < view.texts.size() ? view.texts[index] : std::string(); };
    DialogContent content{.title = std::string(Title)};
    // Has no answer and no effect, so pressing it just closes the view. It is offered while
    // loading too.
    const DialogChoice close{.name = "dialog_close", .label = "Close"};
    if (at(0) == "LOADING") {
        content.text = LoadingText;
    } else if (at(0) == "CONTENT") {
        content.entries = EntriesOf(at(1));
        // The consent platform's second layer is drawn below the phone's dialogs: the view makes way for it.
        if (at(2) == "True")
            content.entries.push_back({.name = "settings_consent",
                                       .label = "Consent Settings",
                                       .answer = "SETTINGS",
                                       .method = "ShowSecondLayer"});
        // Tested after the consent entry is added, so the text appears only when there is neither
        // an action nor that entry.
        if (content.entries.empty()) content.text = EmptyText;
        if (!at(3).empty()) content.note = "ID: " + at(3);
    } else {
        // Any state but the two above counts as an error, a missing one included. The early return
        // keeps "Close" from joining "OK".
        content.text = ErrorText;
        content.choices.push_back({.name = "dialog_close", .label = "OK"});
        return content;
    }
    content.choices.push_back(close);
    return content;
}

}  // namespace platform
