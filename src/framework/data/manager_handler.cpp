/*
 * Instantiates the manager templates under the handler's own object and calls Init on each manager
 * found, inactive children included; without a resource container it does nothing.
 */
#include "framework/data/manager_handler.h"

#include "framework/data/resource_container.h"

namespace framework {

void ManagerHandler::OnStart() {
    if (!resourceContainer) return;
    for (const engine::Template<>& managerTemplate : resourceContainer->GetManagers()) {
        engine::GameObject& copy = engine::Instantiate(managerTemplate, &Object());
        for (IManager* manager : copy.GetAllInChildren<IManager>(engine::Include::Inactive)) manager->Init();
    }
}

}  // namespace framework
