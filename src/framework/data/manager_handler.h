#pragma once

#include "engine/engine.h"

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

/// When it first starts, copies each listed template below itself and starts every manager in the copy.
class ManagerHandler : public engine::Component {
public:
    ManagerDataContainer managerContainer;

private:
    void OnStart() override {
        for (const engine::Template<>& managerTemplate : managerContainer.GetManagers()) {
            engine::GameObject& copy = engine::Instantiate(managerTemplate, &Object());
            for (IManager* manager : copy.GetAllInChildren<IManager>(engine::Include::Inactive)) manager->Init();
        }
    }
};

}  // namespace framework
