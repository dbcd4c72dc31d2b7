/*
 * Puts zones and paying characters into a game scene and checks payment, saving and the components
 * attached to a zone. A collider with a registered, stationary Payer inside the zone's trigger box
 * makes the zone take cost units over time; it raises an event per unit and another at completion.
 * Progress is read back from the game's record through Stored and, in one case, from disk. Other
 * cases call the methods directly, without a payer, to check cost rules, the takeover of old
 * records and the fill, opener and focus components.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "framework/save/local_disk_save_manager.h"
#include "gameplay/zones/base_zone.h"
#include "gameplay/zones/zone_components.h"
#include "gameplay/zones/zone_target.h"
#include "support/game_scene.h"

namespace test {
namespace {

using gameplay::BaseZone;
using gameplay::ZoneTargetHelper;

/// A character that pays by standing still, registered while enabled.
class Payer : public Component, public gameplay::IZoneTarget {
public:
    bool stationary = true;
    int InstanceID() const override { return Object().InstanceId(); }
    bool IsStationary() const override { return stationary; }
    // More than the highest cost used here, 10, so running out of money does not end a payment
    // early.
    int GetSpendableAmount() const override { return 100; }

private:
    void OnEnable() override { ZoneTargetHelper::AddZoneTarget(*this); }
    void OnDisable() override { ZoneTargetHelper::RemoveZoneTarget(*this); }
};

class ZoneTest : public EngineTest {
protected:
    ZoneTest() {
        scene = GameScene::Build();
        Step();
    }

    // The data and cost are filled in inside the Build callback, so they are in place by the time
    // Build returns. The trigger box is 3 m wide around the object, which leaves a payer at x 10
    // well outside it.
    BaseZone& AddZone(framework::ZoneSaveData data, int cost = 10) {
        BaseZone* made = nullptr;
        World::Get().Build([&] {
            GameObject& object = GameObject::Create("zone");
            auto& box = object.Add<BoxCollider>();
            box.size = {3, 1, 3};
            box.isTrigger = true;
            made = &object.Add<gameplay::DefaultZone>();
            made->myData = std::move(data);
            made->zoneStartCost = cost;
        });
        return *made;
    }

    // With registered false the object has the collider and body but no Payer, which separates
    // being inside the trigger from being a target.
    GameObject& AddPayer(Vec3 position, bool registered = true) {
        GameObject& payer = GameObject::Create("payer");
        payer.SetPosition(position);
        payer.Add<SphereCollider>().radius = 0.4f;
        auto& body = payer.Add<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        if (registered) payer.Add<Payer>();
        return payer;
    }

    // Returns null if the id is absent. The pointer leads into the record's vector, so look it up
    // afresh for each check and do not keep it across changes of the list.
    const framework::ZoneSaveData* Stored(const std::string& id) const {
        const auto& zones = scene.game->Record().zoneSaveDataList;
        const auto found = std::ranges::find(zones, id, &framework::ZoneSaveData::ID);
        return found == zones.end() ? nullptr : &*found;
    }

    GameScene scene;
};

TEST_F(ZoneTest, AStillTargetFillsTheZoneFasterAndFasterAndTheCompletionIsSaved) {
    BaseZone& zone = AddZone({"gate", "", false, 0, false});
    std::vector<double> unitTimes;
    int completions = 0;
    float highestMultiplier = 0;
    zone.onTakeOneCostEvent.Subscribe(this, [&] {
        unitTimes.push_back(Time::Now());
        highestMultiplier = std::max(highestMultiplier, zone.TimeMultiplier);
    });
    zone.onZoneCompletedEvent.Subscribe(this, [&] { ++completions; });
    StepSeconds(0.3);
    const double entered = Time::Now();
    AddPayer({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return zone.IsZoneCompleted; }, 10));
    ASSERT_EQ(unitTimes.size(), 10u);
    // The first unit takes about 1.5 s. The waits of 2 and 3 s elsewhere in these cases are longer
    // than that, so an unwanted payment would have time to show.
    EXPECT_NEAR(unitTimes.front() - entered, 1.5, 0.1);
    EXPECT_LT(unitTimes[9] - unitTimes[8], unitTimes[1] - unitTimes[0]);
    EXPECT_LE(highestMultiplier, BaseZone::MaxTimeMultiplier);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(zone.GetCurrentCost(), 10);
    EXPECT_EQ(zone.GetRemainingCost(), 0);
    StepSeconds(2);
    EXPECT_EQ(unitTimes.size(), 10u) << "a completed zone takes nothing more";

    ASSERT_NE(Stored("gate"), nullptr);
    EXPECT_TRUE(Stored("gate")->IsPurchased);
    // A fresh manager loads the data, so this sees what was written to disk and not the record in
    // memory.
    const auto onDisk = framework::LocalDiskSaveManager().Load<framework::ActiveSaveData>();
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->zoneSaveDataList.size(), 1u);
    EXPECT_TRUE(onDisk->zoneSaveDataList[0].IsPurchased);
    EXPECT_EQ(onDisk->zoneSaveDataList[0].currentCost, 10);
}

TEST_F(ZoneTest, LeavingSavesTheProgressAndOnlyStillRegisteredTargetsPay) {
    BaseZone& zone = AddZone({"bridge", "", false, 0, false});
    StepSeconds(0.3);
    GameObject& stranger = AddPayer({0, 0, 0}, false);
    StepSeconds(3);
    EXPECT_EQ(zone.GetCurrentCost(), 0) << "an unregistered collider pays nothing";
    stranger.Destroy();

    GameObject& payer = AddPayer({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return zone.GetCurrentCost() == 4; }, 10));
    // Going 10 m away leaves the trigger. The 0.2 s gives the physics time to notice, and leaving
    // writes the record.
    payer.SetPosition({10, 0, 0});
    StepSeconds(0.2);
    ASSERT_NE(Stored("bridge"), nullptr);
    EXPECT_EQ(Stored("bridge")->currentCost, 4);
    EXPECT_FALSE(Stored("bridge")->IsPurchased);

    // Set before the payer returns, so that it is not seen standing still inside the zone even for
    // a frame.
    payer.Get<Payer>()->stationary = false;
    payer.SetPosition({0, 0, 0});
    StepSeconds(3);
    EXPECT_EQ(zone.GetCurrentCost(), 4) << "a moving target pays nothing";
    payer.Get<Payer>()->stationary = true;
    // Payment goes on from the 4 already taken instead of starting again at 0.
    ASSERT_TRUE(StepUntil([&] { return zone.GetCurrentCost() == 5; }, 5));
    EXPECT_FALSE(zone.IsZoneCompleted);
}

TEST_F(ZoneTest, AZoneWithANewIdTakesOverItsOldRecordOnce) {
    scene.game->Record().zoneSaveDataList = {{"other", "", false, 1, false}, {"old", "", false, 3, false}};
    BaseZone& zone = AddZone({"new", "old", false, 0, false});
    ASSERT_TRUE(zone.GetSaveDataPublic());
    EXPECT_EQ(zone.GetCurrentCost(), 3);
    const auto& zones = scene.game->Record().zoneSaveDataList;
    // The old record is renamed where it stands: there are still two entries and it keeps index 1.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[1].ID, "new");
    EXPECT_EQ(zones[1].currentCost, 3);
    EXPECT_TRUE(zone.GetSaveDataPublic()) << "now found under its own id";

    BaseZone& lonely = AddZone({"lonely", "missing", false, 0, false});
    EXPECT_FALSE(lonely.GetSaveDataPublic());
}

TEST_F(ZoneTest, CostsAndFillsNeverDivideByZeroAndComponentsDoWhatTheySay) {
    BaseZone& zone = AddZone({"", "", false, 0, false}, 0);
    GameObject* opened = nullptr;
    GameObject* replaced = nullptr;
    World::Get().Build([&] {
        opened = &GameObject::Create("opened");
        replaced = &GameObject::Create("replaced");
        auto& opener = zone.Object().Add<gameplay::ZoneObjectOpener>();
        opener.objectsToOpenList = {opened};
        opener.objectsToCloseList = {replaced};
        GameObject& bar = GameObject::Create("bar");
        // Starts half full, so that a 0 afterwards has been written and not just left.
        bar.Add<UiImage>().fillAmount = 0.5f;
        zone.Object().Add<gameplay::ZoneImageFiller>().fillImage = bar.Get<UiImage>();
    });
    auto& filler = *zone.Object().Get<gameplay::ZoneImageFiller>();
    filler.UpdateFillImage();
    EXPECT_EQ(filler.fillImage->fillAmount, 0) << "a target cost of 0 fills nothing";

    struct Case {
        int start, override_, expected;
    };
    // An override of 0 or less falls back to the start cost, and a positive one replaces it. The
    // last row leaves the target at 4, so the single unit taken below fills 1 / 4 = 0.25.
    for (const Case& cost : {Case{10, 0, 10}, Case{10, -3, 10}, Case{10, 4, 4}}) {
        zone.zoneStartCost = cost.start;
        zone.ChangeZoneTargetCost(cost.override_);
        EXPECT_EQ(zone.GetTargetCost(), cost.expected);
    }
    zone.TakeOneCost();
    filler.UpdateFillImage();
    EXPECT_FLOAT_EQ(filler.fillImage->fillAmount, 0.25f);

    auto& opener = *zone.Object().Get<gameplay::ZoneObjectOpener>();
    // One call handles both lists: the objects to open become active and those to close inactive.
    // CloseObjects does the reverse.
    opener.OpenObjects();
    EXPECT_TRUE(opened->IsActiveSelf());
    EXPECT_FALSE(replaced->IsActiveSelf());
    opener.CloseObjects();
    EXPECT_FALSE(opened->IsActiveSelf());
    EXPECT_TRUE(replaced->IsActiveSelf());

    auto& part = opened->Add<gameplay::ZoneComponentBase>();
    part.DisableObject();
    EXPECT_FALSE(opened->IsActiveSelf());
    part.EnableObject();
    EXPECT_TRUE(opened->IsActiveSelf());

    zone.CompleteZone(true);
    EXPECT_TRUE(scene.game->Record().zoneSaveDataList.empty()) << "a zone without an id saves nothing";
}

TEST_F(ZoneTest, TheMaterialFillerSmoothsTowardTheGoalAndTheFocusEndsOnTime) {
    BaseZone& zone = AddZone({"mill", "", false, 0, false}, 4);
    gameplay::ZoneMaterialFiller* filler = nullptr;
    gameplay::ZoneCameraFocus* focus = nullptr;
    World::Get().Build([&] {
        auto& renderer = zone.Object().AddChild("look").Add<MeshRenderer>(std::make_shared<const Mesh>(MakeQuad()),
                                                                          std::make_shared<Material>("look"));
        filler = &zone.Object().Add<gameplay::ZoneMaterialFiller>();
        filler->meshRenderer = renderer;
        filler->useSmooth = true;
        focus = &zone.Object().Add<gameplay::ZoneCameraFocus>();
    });
    zone.TakeOneCost();
    zone.TakeOneCost();
    filler->UpdateFillImageFixed();
    // Two of four units set the goal to 0.5, and one smoothed update covers a fifth of the way
    // from 0, giving 0.1. With smoothing off, the next update goes straight to the goal.
    EXPECT_NEAR(filler->TargetMaterial()->GetFloat("_FillAmount"), 0.5f * 0.2f, 1e-5f);
    filler->useSmooth = false;
    filler->UpdateFillImage();
    EXPECT_FLOAT_EQ(filler->TargetMaterial()->GetFloat("_FillAmount"), 0.5f);
    filler->ResetFillImage();
    EXPECT_FLOAT_EQ(filler->TargetMaterial()->GetFloat("_FillAmount"), 0);
    // The renderer was given one material, so index 3 is out of range: the lookup gives null, and
    // the update that follows has to cope with it.
    filler->materialIndex = 3;
    EXPECT_EQ(filler->TargetMaterial(), nullptr);
    filler->UpdateFillImage();

    int ended = 0;
    focus->onFocusEnd.Subscribe(this, [&] { ++ended; });
    focus->Focus();
    // The two waits bracket the end of the focus, which comes between 0.6 and 0.7 s after Focus
    // and is raised once.
    StepSeconds(0.6);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace test
