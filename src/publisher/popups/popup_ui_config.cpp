#include "publisher/popups/popup_ui_config.h"

#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"

#include <array>
#include <utility>

namespace publisher {

using namespace engine;
namespace {

using Member = std::optional<bool> PopupUIConfigData::*;

/// Each popup kind's key in "popup_ui_config"; the in-game settings, the follow-us and the age check have none.
constexpr std::pair<PopupType, Member> PopupConfigMap[] = {
    {PopupType::ForceUpdate, &PopupUIConfigData::force_update},
    {PopupType::Blocked, &PopupUIConfigData::blocked},
    {PopupType::Ccpa, &PopupUIConfigData::ccpa},
    {PopupType::Gdpr, &PopupUIConfigData::gdpr},
    {PopupType::Vppa, &PopupUIConfigData::vppa},
    {PopupType::Tos, &PopupUIConfigData::tos},
    {PopupType::Pin, &PopupUIConfigData::pin},
    {PopupType::Loading, &PopupUIConfigData::loading},
    {PopupType::Error, &PopupUIConfigData::error},
    {PopupType::Settings, &PopupUIConfigData::settings},
    {PopupType::NetworkOffline, &PopupUIConfigData::network_offline},
    {PopupType::Collectibles, &PopupUIConfigData::collectibles},
    {PopupType::Alert, &PopupUIConfigData::alert},
};

std::optional<Member> MemberOf(PopupType type) {
    for (const auto& [mapped, member] : PopupConfigMap)
        if (mapped == type) return member;
    return std::nullopt;
}

PopupUIConfigData DefaultConfig() {
    PopupUIConfigData all;
    for (const auto& [type, member] : PopupConfigMap) all.*member = true;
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

std::string_view PopupTypeToKey(PopupType type) {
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
    const auto found = styles.find(std::string(PopupTypeToKey(type)));
    return found != styles.end() ? &found->second : nullptr;
}

}  // namespace publisher
