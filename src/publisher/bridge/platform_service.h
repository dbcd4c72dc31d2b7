#pragma once

#include <memory>
#include <string>

namespace publisher {

/// The platform's own simple notices, for code that needs no SDK popup.
class IPlatformService {
public:
    virtual ~IPlatformService() = default;
    virtual void ShowPopUp(const std::string& title, const std::string& message) = 0;
};

/// Shows the notice as the native consent dialog: the title names the dialog's kind, the message is its text.
class AndroidPlatformService final : public IPlatformService {
public:
    void ShowPopUp(const std::string& title, const std::string& message) override;
};

struct PlatformServiceFactory {
    static std::unique_ptr<IPlatformService> GetPlatformService();
};

}  // namespace publisher
