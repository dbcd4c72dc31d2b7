#pragma once

#include "engine/engine.h"

#include <memory>
#include <vector>

namespace framework {

/// A manager that a handler makes from a template and starts.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Init() = 0;
    virtual bool IsInit() const = 0;
};

/// Templates of managers to copy into the scene.
struct ManagerDataContainer {
    std::vector<engine::Template<>> managerList;
    const std::vector<engine::Template<>>& GetManagers() const { return managerList; }
};

struct ResourceContainer;

/// When it first starts, copies each manager template of its resource container below itself and starts every
/// manager in the copy.
class ManagerHandler : public engine::Component {
public:
    std::shared_ptr<const ResourceContainer> resourceContainer;

private:
    void OnStart() override;
};

}  // namespace framework
