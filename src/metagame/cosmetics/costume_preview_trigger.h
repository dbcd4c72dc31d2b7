#pragma once

#include "engine/engine.h"
#include "metagame/cosmetics/cosmetic_objects.h"

namespace metagame {

struct CosmeticData;

/// A road object that, when the scheduled cosmetic reward is due, shows the reward's store model; when the ball
/// touches it a due costume goes on the ball for a try-on, and the level-end offer then presents the tried item.
class CostumePreviewTrigger : public engine::Component {
public:
    static constexpr double RegisterDelay = 1;  ///< Game seconds, so that the level has computed the reward.
    static constexpr float DueTolerance = 0.01f;

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> previewRootCostume;
    engine::Ref<engine::GameObject> previewRootAcc;
    engine::Template<> changeParticle;  ///< Optional.

    CosmeticObject* CurrentCostumeObject() const { return _costumeObject.Get(); }
    CosmeticObject* CurrentAccessoryObject() const { return _accessoryObject.Get(); }
    CosmeticData* Data() const { return _data; }
    bool IsTriggered() const { return _isTriggered; }
    bool CanTrigger() const { return _canTrigger; }

    void Open();
    void Close();
    void CreateCostume(CosmeticData& item);
    void CreateAcc(CosmeticData& item);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Register();

    engine::Ref<CosmeticObject> _costumeObject;
    engine::Ref<CosmeticObject> _accessoryObject;
    CosmeticData* _data = nullptr;
    bool _canTrigger = false;
    bool _hasReward = false;
    bool _isTriggered = false;
};

}  // namespace metagame
