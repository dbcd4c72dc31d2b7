/*
 * Shows a plain notice through the native consent dialog; the factory makes a new service on each
 * call, which the caller then owns.
 */
#include "publisher/bridge/platform_service.h"

#include "publisher/bridge/tundrel_android.h"

namespace publisher {

void AndroidPlatformService::ShowPopUp(const std::string& title, const std::string& message) {
    TundrelAndroid::ShowConsentDialogOnUiThread({.dialogSubviewType = title, .text = message});
}

std::unique_ptr<IPlatformService> PlatformServiceFactory::GetPlatformService() {
    return std::make_unique<AndroidPlatformService>();
}

}  // namespace publisher
