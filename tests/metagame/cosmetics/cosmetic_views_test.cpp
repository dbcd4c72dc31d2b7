/*
 * Checks that the views of cosmetics show the right model: the controllers on the ball, the rings
 * of a costume and the store podium. SetUp starts a scene and a manager on a catalogue whose
 * blueprints are registered by name, before any view exists. The registered models take the name
 * of their blueprint, so a test learns what is on display from the name of the object. The ball
 * controllers follow the manager's selection after a step, while direct calls to a view take
 * effect at once.
 */
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/cosmetics/cosmetic_views.h"
#include "metagame/store/store_cosmetic_controller.h"
#include "support/cosmetic_resources.h"
#include "support/game_scene.h"

namespace test {
namespace {

using metagame::CosmeticBlueprints;
using metagame::CosmeticFlags;
using metagame::CosmeticObject;

// Items start out owned; the podium test takes the unlocked flag away itself.
constexpr CosmeticFlags Owned{.allowed = true, .purchased = true, .available = true, .unlocked = true};

/// A model that names itself after its blueprint.
engine::Template<CosmeticObject> Model(std::string name, bool isAccessory) {
    // Captures by value, because the registered template is used long after the arguments are
    // gone.
    return [name, isAccessory](GameObject& root) -> CosmeticObject& {
        root.name = name;
        if (isAccessory) return root.Add<metagame::AccessoryObject>();
        return root.Add<metagame::CostumeObject>();
    };
}

/// Costumes Plain and Stripes; accessories Bare, Hat and Ghost, whose model is never made.
metagame::CosmeticResources Catalogue() {
    for (const std::string name : {"plain", "stripes", "plain_shop", "stripes_shop", "stripes_dark"})
        CosmeticBlueprints::Register(name, Model(name, false));
    // Ghost gets a registered model too, so when nothing is shown for it the reason is its
    // isCreated flag and not a missing blueprint. A new test that displays another shop or dark
    // model has to register it here as well.
    for (const std::string name : {"hat", "hat_shop", "ghost"}) CosmeticBlueprints::Register(name, Model(name, true));
    metagame::CosmeticResources resources;
    for (const std::string name : {"plain", "stripes"}) {
        metagame::CostumeData costume;
        costume.cosmeticName = name;
        costume.cosmeticBlueprint = name;
        costume.shopBlueprint = name + "_shop";
        costume.siluetShopBlueprint = name + "_dark";
        costume.flags = Owned;
        resources.costumeContainer.costumeDataList.push_back(costume);
    }
    resources.costumeContainer.defaultCostumeData = "plain";
    for (const std::string name : {"bare", "hat", "ghost"}) {
        metagame::AccessoryData accessory;
        accessory.cosmeticName = name;
        accessory.cosmeticBlueprint = name == "bare" ? "" : name;
        accessory.shopBlueprint = name + "_shop";
        accessory.isCreated = name != "ghost";
        accessory.flags = Owned;
        resources.accessoryContainerContainer.accessoryDataList.push_back(accessory);
    }
    resources.accessoryContainerContainer.defaultAccessoryData = "bare";
    return resources;
}

class CosmeticViewsTest : public EngineTest {
protected:
    void SetUp() override {
        scene = GameScene::Build();
        Step();
        cosmetics = &GameObject::Create("cosmetics").Add<metagame::CosmeticManager>();
        cosmetics->Initialize(scene.game, Holding(Catalogue()));
    }

    static std::string Shown(const metagame::CosmeticController& view) {
        // An empty result stands for no model on display.
        const CosmeticObject* shown = view.GetCosmeticObject();
        return shown ? shown->Object().name : "";
    }

    GameScene scene;
    metagame::CosmeticManager* cosmetics = nullptr;
};

TEST_F(CosmeticViewsTest, TheBallWearsTheSelectionsAndAnUnmadeAccessoryLeavesItBare) {
    GameObject& ball = GameObject::Create("ball");
    auto& costume = ball.AddChild("costume").Add<metagame::CostumeController>();
    auto& accessory = ball.AddChild("accessory").Add<metagame::AccessoryController>();
    // The controllers are read after a step, both here and after each change of the selection.
    Step();
    EXPECT_EQ(Shown(costume), "plain");
    EXPECT_EQ(Shown(accessory), "") << "the default accessory has no model";

    cosmetics->ChangeCurrentCostume("stripes");
    cosmetics->ChangeCurrentAccessory("hat");
    Step();
    EXPECT_EQ(Shown(costume), "stripes");
    EXPECT_EQ(Shown(accessory), "hat");
    cosmetics->ChangeCurrentAccessory("ghost");
    Step();
    EXPECT_EQ(Shown(accessory), "") << "selecting an accessory that is not made removes the one shown";

    // The call accepts an item of either kind, and the costume controller ignores an accessory. A
    // costume is put on without a step, and the manager's selection stays as it was.
    costume.ChangeCostume(*cosmetics->GetSpesificAccessoryData("hat"));
    EXPECT_EQ(Shown(costume), "stripes") << "a try-on of an accessory changes no costume";
    costume.ChangeCostume(*cosmetics->GetSpecificCostumeData("plain"));
    EXPECT_EQ(Shown(costume), "plain");
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "stripes") << "a try-on selects nothing";

    // Switching the object off and on must not bring the hat back, since ghost is still selected.
    accessory.Object().SetActive(false);
    accessory.Object().SetActive(true);
    Step();
    EXPECT_EQ(Shown(accessory), "");
}

TEST_F(CosmeticViewsTest, RingsLightUpStrictlyPastTheirThresholds) {
    GameObject& model = GameObject::Create("model");
    auto& costume = model.Add<metagame::CostumeObject>();
    // The rings are attached before the first step, after which they are expected to be dark.
    for (int i = 0; i < 3; ++i) costume.evolationRing.emplace_back(model.AddChild("ring"));
    Step();
    EXPECT_FLOAT_EQ(costume.PerScaleEvolationRing(), 0.3f);
    const auto shown = [&] {
        int count = 0;
        for (const auto& ring : costume.evolationRing) count += ring->IsActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    // The counts fit thresholds of 0.6, 0.9 and 1.2, which lie 0.3 apart. A scale of 1.0 passes
    // two of them, and 1.2 only equals the third, so it still lights two. The closing 0.7 after
    // 1.4 shows that rings go out again when the scale drops.
    for (const auto [scale, rings] : std::vector<std::pair<float, int>>{
             {0.5f, 0}, {0.6f, 0}, {0.61f, 1}, {1.0f, 2}, {1.2f, 2}, {1.4f, 3}, {0.7f, 1}}) {
        costume.ShowRingsFor(scale);
        EXPECT_EQ(shown(), rings) << "at scale " << scale;
    }
}

TEST_F(CosmeticViewsTest, ThePodiumShowsTheSelectionAsASilhouetteWhileItIsLocked) {
    GameObject& podium = GameObject::Create("podium");
    auto& view = podium.Add<metagame::StoreCosmeticController>();
    view.targetParent = podium.AddChild("item");
    // The podium fills itself after its start delay; the extra 0.05 s carries the clock past it.
    StepSeconds(metagame::StoreCosmeticController::StartDelay + 0.05);
    ASSERT_NE(view.Shown(), nullptr);
    EXPECT_EQ(view.Shown()->name, "plain_shop") << "the worn costume before any selection";

    // A reference to the manager's own item, so the flags changed below are the ones the view
    // reads. The view is told of the selection again after the unlock, and that call swaps the
    // silhouette for the shop model.
    metagame::CostumeData& stripes = *cosmetics->GetSpecificCostumeData("stripes");
    stripes.flags.showed = true;
    stripes.flags.unlocked = false;
    view.StoreUIManagerOnOnSelect(stripes, false);
    EXPECT_EQ(view.Shown()->name, "stripes_dark");
    stripes.flags.unlocked = true;
    view.StoreUIManagerOnOnSelect(stripes, false);
    EXPECT_EQ(view.Shown()->name, "stripes_shop");

    // The second argument is true for an accessory and false for the costumes above. An accessory
    // also gets its own offset and scale on the podium.
    view.StoreUIManagerOnOnSelect(*cosmetics->GetSpesificAccessoryData("hat"), true);
    EXPECT_EQ(view.Shown()->name, "hat_shop");
    EXPECT_EQ(view.Shown()->LocalPosition(), metagame::StoreCosmeticController::AccessoryOffset);
    EXPECT_FLOAT_EQ(view.Shown()->LocalScale().x, metagame::StoreCosmeticController::AccessoryScale);
}

}  // namespace
}  // namespace test
