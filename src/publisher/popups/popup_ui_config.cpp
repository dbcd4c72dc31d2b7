#include "publisher/popups/popup_ui_config.h"

#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"

#include <array>

namespace publisher {

using namespace engine;
namespace {

using Member = std::optional<bool> PopupUIConfigData::*;

std::optional<Member> MemberOf(PopupType type) {
    switch (type) {
    case PopupType::ForceUpdate: return &PopupUIConfigData::force_update;
    case PopupType::Blocked: return &PopupUIConfigData::blocked;
    case PopupType::Ccpa: return &PopupUIConfigData::ccpa;
    case PopupType::Gdpr: return &PopupUIConfigData::gdpr;
    case PopupType::Vppa: return &PopupUIConfigData::vppa;
    case PopupType::Tos: return &PopupUIConfigData::tos;
    case PopupType::Pin: return &PopupUIConfigData::pin;
    case PopupType::Loading: return &PopupUIConfigData::loading;
    case PopupType::Error: return &PopupUIConfigData::error;
    case PopupType::Settings: return &PopupUIConfigData::settings;
    case PopupType::NetworkOffline: return &PopupUIConfigData::network_offline;
    case PopupType::Collectibles: return &PopupUIConfigData::collectibles;
    case PopupType::Alert: return &PopupUIConfigData::alert;
    default: return std::nullopt;
    }
}

PopupUIConfigData DefaultConfig() {
    PopupUIConfigData all;
    for (int type = 0; type <= static_cast<int>(PopupType::Alert); ++type)
        if (const auto member = MemberOf(static_cast<PopupType>(type))) all.*(*member) = true;
    return all;
}

PopupUIConfigData ReadConfig() {
    const std::string text = RemoteConfig::GetInstance().Get("popup_ui_config", "");
    if (text.empty()) return DefaultConfig();
    try {
        const Json json = ParseJson(text);
        if (json.is_null()) return DefaultConfig();
        return FromJson<PopupUIConfigData>(json);
    } catch (const std::exception& error) {
        TundrelLog::LogError("PopupUIConfig", std::string("Error parsing popup_ui_config: ") + error.what());
        return DefaultConfig();
    }
}

std::map<std::string, PopupStyleData> ReadStyles() {
    const std::string text = RemoteConfig::GetInstance().Get(PopupUIStyleConfig::RemoteConfigKey, "");
    if (text.empty()) return {};
    try {
        const Json json = ParseJson(text);
        if (json.is_null()) return {};
        return FromJson<std::map<std::string, PopupStyleData>>(json);
    } catch (const std::exception& error) {
        TundrelLog::LogError("PopupUIStyleConfig", std::string("Error parsing popup_ui_style_config: ") + error.what());
        return {};
    }
}

}  // namespace

std::string_view PopupTypeName(PopupType type) {
    static constexpr std::array<std::string_view, 16> names = {
        "ForceUpdate", "Blocked",    "Ccpa",         "Gdpr",     "Vppa",           "Tos",
        "Pin",         "Loading",    "Error",        "Settings", "NetworkOffline", "InGameSettings",
        "Social",      "AgeBlocked", "Collectibles", "Alert"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}

void PopupUIConfigData::Fields(JsonFields& field) {
    field("force_update", force_update)("blocked", blocked)("ccpa", ccpa)("gdpr", gdpr)("vppa", vppa)("tos", tos);
    field("pin", pin)("loading", loading)("error", error)("settings", settings)("network_offline", network_offline);
    field("collectibles", collectibles)("alert", alert);
}

void PopupStyleData::Fields(JsonFields& field) {
    field("background", background)("titleBackground", titleBackground)("title", title)("titleOutline", titleOutline);
    field("titleOutlineLinearCorrected", titleOutlineLinearCorrected)("buttonContainer", buttonContainer);
    field("buttonPrimary", buttonPrimary)("divider", divider)("layout", layout);
}

const PopupUIConfigData& PopupUIConfig::GetConfig() {
    static const PopupUIConfigData config = ReadConfig();
    return config;
}

bool PopupUIConfig::UseNewPopupSystem(PopupType type) {
    const auto member = MemberOf(type);
    return member && GetConfig().*(*member) == true;
}

const std::map<std::string, PopupStyleData>& PopupUIStyleConfig::GetConfig() {
    static const std::map<std::string, PopupStyleData> styles = ReadStyles();
    return styles;
}

const PopupStyleData* PopupUIStyleConfig::GetStyle(PopupType type) {
    const auto& styles = GetConfig();
    const auto found = styles.find(std::string(PopupTypeName(type)));
    return found != styles.end() ? &found->second : nullptr;
}

}  // namespace publisher
