#pragma once

#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/state/game_state.h"
#include "metagame/store/store_tab.h"

#include <vector>

namespace framework {
class CameraManager;
class GameManager;
struct ResourceContainer;
}  // namespace framework

namespace metagame {

/// The cosmetics store over the game scene, reachable before a run: it shows the items on a podium, selects owned
/// ones and sells the others for coins, a rewarded advertisement or nothing. It moves the camera to the podium and
/// back and switches the game state to `Store` and back.
class StoreUIManager : public engine::Component {
public:
    std::vector<engine::Ref<StoreTabAccessory>> storeTabAccessoryList;
    std::vector<engine::Ref<StoreTabCostume>> storeTabCostumeList;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Button> rewardedButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Button> selectedButton;
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::GameObject> podiumCameraTransform;
    /// What the podium camera follows and looks at; the podium camera's own target when unset.
    engine::Ref<engine::GameObject> podiumTarget;
    std::vector<engine::Ref<engine::GameObject>> storeObjectList;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;

    engine::Event<> OnChange;
    engine::Event<CosmeticData&, bool> OnSelect;  ///< The item, and whether it is an accessory.
    engine::Event<> OnStoreOpen;
    engine::Event<> OnStoreClose;
    engine::Event<> OnStoreCloseWithChanges;
    engine::Event<CosmeticData&> OnCosmeticPurchased;

    /// The scene's store, or null.
    static StoreUIManager* Instance();

    void Initialize(framework::GameManager* gameManager, const framework::ResourceContainer& resourceContainer,
                    framework::CameraManager* cameraManager, CosmeticManager& cosmeticManager);
    bool StoreIsOpen() const { return _storeIsOpen; }
    CosmeticData* CurrentCosmetic() const { return _currentCosmetic; }

    void OpenStore();
    void CloseStore();
    void CheckState(framework::GameState state);
    void FireOnChange() { OnChange.Raise(); }
    void CloseButtons();
    void ClearButtonListeners();

    // The action buttons' entries. Each acts on the item selected last, and only when it is of its kind.
    void SelectCostume();
    void SelectAccessory();
    /// Buys only while the balance covers the cost at the press.
    void BuySelectedCostume();
    void BuySelectedAccessory();
    void FreeGetSelectedCostume();
    void FreeGetSelectedAccessory();
    /// The advertisement's reward grants the item selected at the press, whatever is selected when it comes.
    void RewardedSelectedCostume();
    void RewardedSelectedAccessory();
    void RewardedSuccessCostume(CostumeData& item);
    void RewardedSuccessAccessory(AccessoryData& item);
    void SaveScore();
    void OpenAccessIfAdsInit();
    void CloseAccessIfAdsInit();

private:
    void OnDisable() override;
    void CloseStoreInit();
    template <class Tab>
    void InitializeTabs(const std::vector<engine::Ref<Tab>>& tabs, CosmeticManager& cosmeticManager,
                        const CosmeticResources& resources);
    void WireTab(StoreTabBase& tab);
    /// Every tab of every kind.
    template <class Visit>
    void ForEachTab(Visit&& visit) const;
    template <class T>
    void FireOnItemSelect(StoreItemButton<T>& button, T& item);
    void ShowAction(engine::Ref<engine::Button>& button);
    template <class Action>
    void ShowAction(engine::Ref<engine::Button>& button, Action action);
    /// The item selected last, when it is of that kind.
    template <class T>
    T* Current() const;
    template <class T>
    void Select();
    template <class T>
    void BuySelected();
    template <class T>
    void FreeGetSelected();
    template <class T>
    void RewardedSelected();
    template <class T>
    void RewardedSuccess(T& item);
    template <class T>
    void Purchase(T& item);
    template <class T>
    bool IsWorn(const T& item) const;
    static void ShowText(const engine::Ref<engine::Text>& text, bool isShown);

    engine::Ref<framework::GameManager> _gameManager;
    engine::Ref<framework::CameraManager> _cameraManager;
    engine::Ref<CosmeticManager> _cosmeticManager;
    CosmeticData* _currentCosmetic = nullptr;
    engine::Vec3 _playerCameraPosition{0};
    bool _storeIsOpen = false;
    framework::GameState _oldState = framework::GameState::Init;
    double _storeOpenTime = 0;
    bool _isCurrentChange = false;
    bool _isInitialized = false;
};

}  // namespace metagame
