/*
 * Runs the store screen: opening and closing it, selecting an item, and obtaining or wearing that
 * item. Initialize builds and wires the tabs; a press on an item button then reaches
 * FireOnItemSelect, which records the item in _currentCosmetic and shows the one action button
 * that suits its flags. The action acts on that recorded item, and each way of obtaining one ends
 * in Select, which wears it. OnChange makes the item buttons repaint after a change. Opening saves
 * the game state and closing restores it, together with the camera.
 */
#include "metagame/store/store_ui_manager.h"

#include "ads/ads_manager.h"
#include "ads/reward_adapters.h"
#include "engine/scene/required_fields.h"
#include "framework/camera/camera_manager.h"
#include "framework/data/resource_container.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"
#include "gameplay/effects/play_fx.h"

#include <cmath>
#include <fmt/format.h>

namespace metagame {
namespace {

using framework::CameraStateHelper;
using framework::GameState;
using framework::GameStateHandler;
using framework::HalvexParams;
using framework::PublisherEvents;

constexpr float PlayerCameraPitch = 45;  ///< Degrees about x of the camera that the store hands back to.

template <class T>
std::string TypeName() {
    return std::string(CosmeticKind<T>::name);
}

void Hide(const engine::Ref<engine::Button>& button) {
    if (button) button->Object().SetActive(false);
}

}  // namespace

StoreUIManager* StoreUIManager::Instance() {
    return framework::Singleton::Get<StoreUIManager>();
}

void StoreUIManager::ShowText(const engine::Ref<engine::Text>& text, bool isShown) {
    if (text) text->Object().SetActive(isShown);
}

template <class Visit>
void StoreUIManager::ForEachTab(Visit&& visit) const {
    for (const auto& tab : storeTabAccessoryList)
        if (tab) visit(*tab);
    for (const auto& tab : storeTabCostumeList)
        if (tab) visit(*tab);
}

// The tab's Initialize must come first, since it creates the buttons that are subscribed here. A
// first tab therefore opens before these subscriptions exist, and that opening reaches neither
// this manager nor the other tabs. Subscribing each button to OnChange lets one raise repaint the
// items of both kinds.
template <class Tab>
void StoreUIManager::InitializeTabs(const std::vector<engine::Ref<Tab>>& tabs, CosmeticManager& cosmeticManager,
                                    const CosmeticResources& resources) {
    for (const auto& tab : tabs) {
        if (!tab) continue;
        tab->Initialize(cosmeticManager, resources);
        WireTab(*tab);
        for (auto* button : tab->Buttons()) {
            button->OnTypedSelect.Subscribe(this, &StoreUIManager::FireOnItemSelect<typename Tab::Data>);
            OnChange.Subscribe(button, &StoreItemButtonBase::UpdateButton);
        }
    }
}

void StoreUIManager::Initialize(framework::GameManager* gameManager,
                                const framework::ResourceContainer& resourceContainer,
                                framework::CameraManager* cameraManager, CosmeticManager& cosmeticManager) {
    // Opening an open store, or starting it twice, would wire every button again.
    if (_isInitialized) return;
    _isInitialized = true;
    _gameManager = gameManager;
    _cameraManager = cameraManager;
    _cosmeticManager = cosmeticManager;
    // Taken before the store can move any camera; CloseStore places the Preparing camera back at
    // this position.
    if (cameraManager)
        if (const engine::VirtualCamera* camera = cameraManager->GetCameraByState(CameraStateHelper::Preparing))
            _playerCameraPosition = camera->Object().Position();
    if (GameStateHandler* state = GameStateHandler::Instance())
        state->OnGameStateChanged.Subscribe(this, &StoreUIManager::CheckState);

    ShowText(descriptionText, false);
    ShowText(costText, false);
    if (selectedButton) selectedButton->interactable = false;
    CloseButtons();

    // Stands in when the container has no cosmetic resources, so that the tabs still get a valid
    // reference.
    static const CosmeticResources NoCatalogue;
    const CosmeticResources& resources =
        resourceContainer.CosmeticResource() ? *resourceContainer.CosmeticResource() : NoCatalogue;
    InitializeTabs(storeTabAccessoryList, cosmeticManager, resources);
    InitializeTabs(storeTabCostumeList, cosmeticManager, resources);
    if (openButton) openButton->OnClick.Subscribe(this, &StoreUIManager::OpenStore);
    if (closeButton) closeButton->OnClick.Subscribe(this, &StoreUIManager::CloseStore);
    CloseStoreInit();
    ads::AdsManager* adsManager = ads::AdsManager::Instance();
    // The rewarded button cannot be pressed until the ads are ready, and the handler unsubscribes
    // itself after its first run. Without an ads manager the button is enabled at once, which fits
    // RewardedSelected: it then grants the item without an advertisement.
    if (adsManager && !adsManager->IsAdsInit) {
        CloseAccessIfAdsInit();
        adsManager->OnAdsInitAction.Subscribe(this, [this] {
            OpenAccessIfAdsInit();
            if (ads::AdsManager* manager = ads::AdsManager::Instance()) manager->OnAdsInitAction.Unsubscribe(this);
        });
    } else {
        OpenAccessIfAdsInit();
    }
}

void StoreUIManager::OpenAccessIfAdsInit() {
    if (rewardedButton) rewardedButton->interactable = true;
}

void StoreUIManager::CloseAccessIfAdsInit() {
    if (rewardedButton) rewardedButton->interactable = false;
}

void StoreUIManager::WireTab(StoreTabBase& tab) {
    // Opening one tab closes every other, of any kind.
    ForEachTab([&tab](StoreTabBase& other) {
        // With three tabs, each one's open event closes the other two. The tab itself is left out,
        // or it would close as it opens.
        if (&other != &tab) tab.OnTabOpen.Subscribe(&other, &StoreTabBase::CloseTab);
    });
}

void StoreUIManager::OnDisable() {
    if (GameStateHandler* state = GameStateHandler::Instance()) state->OnGameStateChanged.Unsubscribe(this);
}

// Puts the store into its closed look without the camera move, state change and analytics of
// CloseStore, as nothing was open. It still raises OnStoreClose, so listeners that subscribed
// before Initialize can set themselves up for a closed store.
void StoreUIManager::CloseStoreInit() {
    for (const auto& object : storeObjectList)
        if (object) object->SetActive(false);
    if (openButton) openButton->Object().SetActive(true);
    OnStoreClose.Raise();
}

// Does nothing while the store is open or before Initialize has supplied the cosmetic manager. The
// open check also protects _oldState: a second run would save Store as the state to return to.
void StoreUIManager::OpenStore() {
    if (_storeIsOpen || !_cosmeticManager) return;
    _storeIsOpen = true;
    _storeOpenTime = engine::Time::Now();
    PublisherEvents::HalvexEvent("store_open");
    for (const auto& object : storeObjectList)
        if (object) object->SetActive(true);
    if (openButton) openButton->Object().SetActive(false);
    // Until an item is selected, the texts describe the worn costume.
    if (const CostumeData* costume = _cosmeticManager->GetCurrentCostumeData()) {
        if (titleText) titleText->text = costume->storeName;
        if (descriptionText) descriptionText->text = costume->description;
    }
    ShowText(descriptionText, true);
    if (selectedButton) selectedButton->Object().SetActive(true);
    if (_cameraManager) {
        _cameraManager->ChangeCameraState(CameraStateHelper::Special1);
        _cameraManager->ChangeEaseInOutTime(0);
        if (podiumTarget) _cameraManager->SetBothForSingleCamera(CameraStateHelper::Special1, podiumTarget.Get());
        if (podiumCameraTransform)
            _cameraManager->ForceCameraPose(CameraStateHelper::Special1, podiumCameraTransform->Position(),
                                            podiumCameraTransform->Rotation());
    }
    ForEachTab([](StoreTabBase& tab) { tab.SetTabHorizontalPosition(); });
    if (GameStateHandler* state = GameStateHandler::Instance()) {
        // Must be read before the change on the next line, because CloseStore returns the game to
        // this state.
        _oldState = state->CurrentState();
        state->ChangeGameState(GameState::Store);
    }
    OnStoreOpen.Raise();
    OnChange.Raise();
}

void StoreUIManager::CloseStore() {
    if (!_storeIsOpen) return;
    _storeIsOpen = false;
    const double seconds = engine::Time::Now() - _storeOpenTime;
    // Whole seconds, rounded to the nearest; under the default rounding mode a tie goes to the
    // even number, so 12.6 is sent as 13 and 12.5 as 12.
    PublisherEvents::HalvexEvent("store_close",
                                 HalvexParams::New().Set("duration", static_cast<int>(std::nearbyint(seconds))));
    for (const auto& object : storeObjectList)
        if (object) object->SetActive(false);
    if (openButton) openButton->Object().SetActive(true);
    if (_cameraManager) {
        _cameraManager->ChangeCameraState(CameraStateHelper::Preparing);
        _cameraManager->ForceCameraPose(CameraStateHelper::Preparing, _playerCameraPosition,
                                        engine::Euler({PlayerCameraPitch, 0, 0}));
    }
    // The state goes back before OnStoreClose is raised, because listeners read it: StoreStartUp
    // shows the drag hint and the start upgrades again only if it finds Init. In the other order
    // they would still see Store and stay hidden.
    if (GameStateHandler* state = GameStateHandler::Instance()) state->ChangeGameState(_oldState);
    OnStoreClose.Raise();
    // Select sets the flag whenever something is put on, so changing to another item and back
    // still counts as a change. Clearing it afterwards keeps the next visit from reporting this
    // one's changes.
    if (_isCurrentChange) OnStoreCloseWithChanges.Raise();
    _isCurrentChange = false;
}

// States other than these two, Store among them, leave the open button as it is; OpenStore and
// CloseStore switch it themselves.
void StoreUIManager::CheckState(GameState state) {
    if (!openButton) return;
    if (state == GameState::Init)
        openButton->Object().SetActive(true);
    else if (state == GameState::InGame)
        openButton->Object().SetActive(false);
}

void StoreUIManager::CloseButtons() {
    for (const auto* button : {&rewardedButton, &buyButton, &selectButton, &selectedButton, &freeButton}) Hide(*button);
}

// Action buttons are shared by all items, and each selection subscribes a new action. Without
// this, one press would also run the actions left by earlier selections.
void StoreUIManager::ClearButtonListeners() {
    for (const auto* button : {&rewardedButton, &buyButton, &selectButton, &selectedButton, &freeButton})
        if (*button) (*button)->OnClick.Unsubscribe(this);
}

void StoreUIManager::ShowAction(engine::Ref<engine::Button>& button) {
    if (button) button->Object().SetActive(true);
}

// The caller clears the old listeners first; this one adds to whatever is subscribed.
template <class Action>
void StoreUIManager::ShowAction(engine::Ref<engine::Button>& button, Action action) {
    if (!button) return;
    button->Object().SetActive(true);
    button->OnClick.Subscribe(this, std::move(action));
}

template <class T>
bool StoreUIManager::IsWorn(const T& item) const {
    return _cosmeticManager && CosmeticKind<T>::Worn(*_cosmeticManager) == &item;
}

// Handles a selected item of either kind. The first OnChange repaints the item buttons, then the
// texts are filled and the old actions removed, and the flags choose a single action. The first
// matching branch wins: an item that is both priced and rewarded offers the buy button and not the
// advertisement.
template <class T>
void StoreUIManager::FireOnItemSelect(StoreItemButton<T>& button, T& item) {
    OnChange.Raise();
    _currentCosmetic = &item;
    if (titleText) titleText->text = item.storeName;
    PublisherEvents::HalvexEvent("select_store_item",
                                 HalvexParams::New().Set("cosmetic_name", item.storeName).Set("type", TypeName<T>()));
    // Null for an item without a description, which hides the text; the level branch below shows
    // it again for its own line.
    const std::string* description = CosmeticKind<T>::Description(item);
    ShowText(descriptionText, description != nullptr);
    if (description && descriptionText) descriptionText->text = *description;
    ShowText(costText, false);
    ClearButtonListeners();
    CloseButtons();
    const CosmeticFlags& flags = item.flags;
    if (flags.showed && !flags.unlocked) {
        ShowText(descriptionText, true);
        if (descriptionText) descriptionText->text = fmt::format("Unlock at Level {}", item.endGameRewardOrder);
    } else if (flags.purchased) {
        if (IsWorn(item))
            ShowAction(selectedButton);
        else
            ShowAction(selectButton, [this] { Select<T>(); });
    } else if (flags.priced) {
        ShowText(costText, true);
        if (costText) costText->text = fmt::format("${}", item.cost);
        ShowAction(buyButton, [this] { BuySelected<T>(); });
        const framework::ScoreManager* score = framework::Singleton::Get<framework::ScoreManager>();
        // A balance equal to the price is enough: at a cost of 500, a score of 500 enables the
        // button and 499 does not. Without a score manager it stays disabled.
        if (buyButton) buyButton->interactable = score && score->GameScore() >= item.cost;
    } else if (flags.rewarded) {
        ShowAction(rewardedButton, [this] { RewardedSelected<T>(); });
    } else if (flags.free) {
        ShowAction(freeButton, [this] { FreeGetSelected<T>(); });
    }
    OnChange.Raise();
    // Comes after the last OnChange, since UpdateButton would paint the button's ordinary face
    // over the selected one.
    button.Selected();
    OnSelect.Raise(item, CosmeticKind<T>::type == CosmeticType::Accessory);
}

template void StoreUIManager::FireOnItemSelect(StoreItemButton<CostumeData>&, CostumeData&);
template void StoreUIManager::FireOnItemSelect(StoreItemButton<AccessoryData>&, AccessoryData&);

// Null when nothing is selected, when the selected item is of the other kind, or when there is no
// cosmetic manager. A non-null result therefore also tells the caller that _cosmeticManager can be
// dereferenced.
template <class T>
T* StoreUIManager::Current() const {
    return _cosmeticManager ? dynamic_cast<T*>(_currentCosmetic) : nullptr;
}

// Wears the current item and swaps the action buttons for the selected one. The OnChange here
// repaints the item buttons, so the item just put on takes the worn face and the previous one
// loses it. The methods that obtain an item call this last, or just before they settle the price.
template <class T>
void StoreUIManager::Select() {
    T* item = Current<T>();
    if (!item) return;
    CosmeticKind<T>::Wear(*_cosmeticManager, item->cosmeticName);
    CloseButtons();
    ShowAction(selectedButton);
    OnChange.Raise();
    gameplay::PlayFx::StoreSelect();
    _isCurrentChange = true;
    PublisherEvents::HalvexEvent(CosmeticKind<T>::useEvent,
                                 HalvexParams::New().Set("store_name", item->storeName).Set("type", TypeName<T>()));
}

template <class T>
void StoreUIManager::Purchase(T& item) {
    CosmeticKind<T>::Purchase(*_cosmeticManager, item);
}

template <class T>
void StoreUIManager::BuySelected() {
    T* item = Current<T>();
    if (!item) return;
    // The balance may have changed since the item was selected; a press that it no longer covers buys nothing.
    framework::ScoreManager* score = framework::Singleton::Get<framework::ScoreManager>();
    // An item already purchased is refused too, so a repeated press does not charge twice.
    if (!score || item->flags.purchased || score->GameScore() < item->cost) {
        if (buyButton) buyButton->interactable = false;
        return;
    }
    Purchase(*item);
    OnChange.Raise();
    Select<T>();
    // Taken off before SaveScore, which writes the balance as it stands: with 450 and a price of
    // 300, the record gets 150. In the other order it would keep the 450.
    score->DecreaseScore(item->cost);
    SaveScore();
}

template <class T>
void StoreUIManager::FreeGetSelected() {
    T* item = Current<T>();
    if (!item) return;
    Purchase(*item);
    OnChange.Raise();
    Select<T>();
}

template <class T>
void StoreUIManager::RewardedSelected() {
    // The item is held from the press: a selection made while the advertisement plays does not change what the
    // reward grants.
    T* item = Current<T>();
    if (!item) return;
    ads::AdsManager* adsManager = ads::AdsManager::Instance();
    // With no ads manager there is nothing to play, so the reward is granted directly.
    if (!adsManager) {
        RewardedSuccess(*item);
        return;
    }
    auto reward = std::make_shared<ads::StoreAdReward>();
    // The callback holds a plain pointer to the item, which has to stay alive until the
    // advertisement ends.
    reward->OnRewardedSuccess.Subscribe(this, [this, item] { RewardedSuccess(*item); });
    adsManager->PlayRewardedAd(reward);
}

template <class T>
void StoreUIManager::RewardedSuccess(T& item) {
    if (!_cosmeticManager) return;
    Purchase(item);
    PublisherEvents::HalvexEvent("rw_store_purchase",
                                 HalvexParams::New().Set("store_name", item.storeName).Set("type", TypeName<T>()));
    OnChange.Raise();
    // Select works on _currentCosmetic, which may have moved to another item during the
    // advertisement. Pointing it back makes the rewarded item the one that is worn.
    _currentCosmetic = &item;
    Select<T>();
    gameplay::PlayFx::StorePurchase();
    OnCosmeticPurchased.Raise(item);
}

// These methods without template arguments fix the kind for callers. One for the wrong kind does
// nothing: SelectCostume returns early while an accessory is the current item.
void StoreUIManager::SelectCostume() {
    Select<CostumeData>();
}

void StoreUIManager::SelectAccessory() {
    Select<AccessoryData>();
}

void StoreUIManager::BuySelectedCostume() {
    BuySelected<CostumeData>();
}

void StoreUIManager::BuySelectedAccessory() {
    BuySelected<AccessoryData>();
}

void StoreUIManager::FreeGetSelectedCostume() {
    FreeGetSelected<CostumeData>();
}

void StoreUIManager::FreeGetSelectedAccessory() {
    FreeGetSelected<AccessoryData>();
}

void StoreUIManager::RewardedSelectedCostume() {
    RewardedSelected<CostumeData>();
}

void StoreUIManager::RewardedSelectedAccessory() {
    RewardedSelected<AccessoryData>();
}

void StoreUIManager::RewardedSuccessCostume(CostumeData& item) {
    RewardedSuccess(item);
}

void StoreUIManager::RewardedSuccessAccessory(AccessoryData& item) {
    RewardedSuccess(item);
}

// Copies the live score into the game's record and saves it; without a game manager or a score
// manager nothing is written.
void StoreUIManager::SaveScore() {
    const framework::ScoreManager* score = framework::Singleton::Get<framework::ScoreManager>();
    if (!_gameManager || !score) return;
    _gameManager->Record().score = score->GameScore();
    _gameManager->SaveRecord();
}

namespace {

const engine::Requires<StoreUIManager> storeUIManagerNeeds([](const StoreUIManager& store,
                                                              engine::RequiredFields& field) {
    field("storeTabAccessoryList", store.storeTabAccessoryList);
    field("storeTabCostumeList", store.storeTabCostumeList);
    field("descriptionText", store.descriptionText);
    field("titleText", store.titleText);
    field("costText", store.costText);
    field("rewardedButton", store.rewardedButton);
    field("buyButton", store.buyButton);
    field("selectButton", store.selectButton);
    field("selectedButton", store.selectedButton);
    field("freeButton", store.freeButton);
    field("podiumCameraTransform", store.podiumCameraTransform);
    field("podiumTarget", store.podiumTarget);
    field("storeObjectList", store.storeObjectList);
    field("openButton", store.openButton);
    field("closeButton", store.closeButton);
});

}  // namespace

}  // namespace metagame
