#pragma once

#include "engine/engine.h"

#include <map>
#include <string>
#include <vector>

namespace framework {

/// A template that copies are asked for by name; its copies carry that name.
struct NamedTemplate {
    std::string name;
    engine::Template<> build;
};

/// Makes copies of named templates, remembers the ones it is asked to track and destroys them by copy, by instance
/// id, after a delay or all together. A timed copy is no longer tracked once its timer is set.
class InstantiateManager : public engine::Component {
public:
    /// Read once, on the first request: templates added later are never found.
    std::vector<NamedTemplate> templates;

    /// Tracked. Null, with an error line, for a name without a template.
    engine::GameObject* GetClone(const std::string& name, bool destroyInTime, float timeToDestroy,
                                 engine::GameObject* parent = nullptr);
    /// Untracked.
    engine::GameObject* GetClone(const std::string& name, engine::GameObject* parent = nullptr);

    /// Untracks at once and destroys after `destroyTime` game seconds; a copy that is not tracked is left alone.
    void DestroyClone(engine::GameObject& copy, float destroyTime);
    void DestroyClone(int instanceId);
    void DestroyAllClones();

    bool IsTracked(int instanceId) const { return _clonedObjectDict.contains(instanceId); }
    std::size_t TrackedCount() const { return _clonedObjectDict.size(); }

private:
    engine::GameObject* Build(const std::string& name, engine::GameObject* parent);

    std::map<std::string, const engine::Template<>*> _templateDict;
    std::map<int, engine::Ref<engine::GameObject>> _clonedObjectDict;
};

/// A handle on one template name; it finds the manager through the service registry and does nothing without one.
class CloneObject {
public:
    explicit CloneObject(std::string templateName) : _templateName(std::move(templateName)) {}

    /// Tracked, placed at world position `position` and destroyed after `secondsToDestroy`.
    engine::GameObject* GetTimeDependentClone(engine::Vec3 position, float secondsToDestroy,
                                              engine::GameObject* parent = nullptr);
    engine::GameObject* GetEventDependentClone(engine::GameObject* parent = nullptr);
    engine::GameObject* GetFreeClone(engine::GameObject* parent = nullptr);

    /// Destroys the held copy when it is still tracked.
    void DestroyClone();
    /// Destroys the tracked copy of that id, once this handle holds a copy.
    void DestroyClone(int instanceId);

    engine::GameObject* Clone() const { return _clone.Get(); }
    const std::string& TemplateName() const { return _templateName; }

private:
    engine::GameObject* Keep(engine::GameObject* copy);

    std::string _templateName;
    engine::Ref<engine::GameObject> _clone;
    bool _holdsCopy = false;
};

}  // namespace framework
