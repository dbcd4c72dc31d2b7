/*
 * Checks the remote overrides of a level's look, from the parsing of the text to the materials
 * that end up on the roads. The config is loaded first, the changer then reads it through its
 * three Set calls, and CheckRemote on the level applies the result. An index that its list doesn't
 * hold leaves the level's own value in place.
 */
#include "engine/render/render_settings.h"
#include "gameplay/level/level.h"
#include "gameplay/level/remote_material_changer.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"

namespace test {
namespace {

using gameplay::RemoteMaterialChanger;

TEST(RemoteMaterialChanger, ReadsLevelIndexPairsAndSkipsWhatIsMalformed) {
    struct Case {
        std::string text;
        std::map<int, int> parsed;
    };
    // Items are split at slashes and must be exactly two whole numbers. In the last case "a,1",
    // "2,b" and "1,2,3" are dropped, while "6,-1" is kept: parsing doesn't check that an index is
    // usable.
    const std::vector<Case> cases{
        {"3,1/5,0/3,2", {{3, 1}, {5, 0}}},  // the first item for a level wins
        {"7/4,2", {{4, 2}}},                // an item without a comma is skipped, the rest read
        {"", {}},
        {" / /", {}},
        {"a,1/2,b/1,2,3/6,-1", {{6, -1}}},
    };
    for (const Case& c : cases) {
        std::map<int, int> map;
        RemoteMaterialChanger::Parse(c.text, map);
        EXPECT_EQ(map, c.parsed) << '"' << c.text << '"';
    }
}

class RemoteLookTest : public EngineTest {
protected:
    static std::shared_ptr<Material> Named(std::string name) { return std::make_shared<Material>(std::move(name)); }
};

TEST_F(RemoteLookTest, ALevelTakesTheListedSkyFogAndRoadsAndKeepsItsOwnPastTheLists) {
    // Keys and values are matched by position, so the sky gets "1,2" (level 1, index 2), the road
    // "1,0" and the road side "1,5".
    publisher::RemoteConfig::GetInstance().Init(nlohmann::json{
        {"tag", "t"},
        {"data",
         {{"keys",
           {"v0_override_level_skybox_material", "v0_override_level_road_material",
            "v0_override_level_road_side_material", "v0_enable_fog"}},
          {"values",
           {"1,2", "1,0", "1,5", "false"}}}}}.dump());
    GameScene::Build();
    Step();
    GameObject& changerObject = GameObject::Create("changer");
    auto& changer = changerObject.Add<RemoteMaterialChanger>();
    changer.skyboxMaterialList = {Named("sky0"), Named("sky1"), Named("sky2")};
    changer.fogColorList = {Color::Hex(0x000000), Color::Hex(0x111111)};  // one fewer than the skies
    changer.roadMaterialList = {Named("road0")};
    changer.sideRoadSideMaterialList = {Named("sideEdge0")};
    changer.sideRoadSecondSideMaterialList = {Named("sideSide0")};
    changer.roadSideMaterialList = {Named("edge0")};
    // The lists are filled and the config is loaded before these calls, and all three come before
    // CheckRemote, which relies on what they have read.
    changer.SetSkyboxRemote();
    changer.SetRoadRemote();
    changer.SetRoadSideRemote();

    auto& level = GameObject::Create("level").Add<gameplay::Level>();
    level.skyboxMaterial = Named("ownSky");
    level.fogColor = Color::Hex(0xABCDEF);
    auto& road = level.Object().AddChild("road").Add<MeshRenderer>();
    // The slots are top, edge and side, in that order; the checks below read them by index.
    road.SetSharedMaterials({Named("ownTop"), Named("ownEdge"), Named("ownSide")});
    level.roadRenderer = road;
    auto& sideRoad = level.Object().AddChild("side").Add<MeshRenderer>();
    sideRoad.SetSharedMaterials({Named("sTop"), Named("sEdge"), Named("sSide")});
    level.sideRoadMeshList = {sideRoad};
    level.CheckRemote();

    const RenderSettings& settings = RenderSettings::Current();
    // Sky and fog share index 2 but are looked up separately: the sky list has three entries, the
    // fog list two.
    EXPECT_EQ(settings.skybox->name, "sky2");
    EXPECT_EQ(settings.fogColor, Color::Hex(0xABCDEF)) << "no fog colour 2: the level's own stays";
    EXPECT_FALSE(settings.fog);
    EXPECT_EQ(road.SharedMaterials()[0]->name, "road0");
    EXPECT_EQ(road.SharedMaterials()[1]->name, "ownEdge") << "road-side index 5 is past its list";
    EXPECT_EQ(road.SharedMaterials()[2]->name, "ownSide");
    // The side road's top has no override list. Its other two slots follow road index 0, not
    // road-side index 5, which would have left them alone.
    EXPECT_EQ(sideRoad.SharedMaterials()[0]->name, "sTop");
    EXPECT_EQ(sideRoad.SharedMaterials()[1]->name, "sideEdge0") << "the road index recolours the side roads' sides";
    EXPECT_EQ(sideRoad.SharedMaterials()[2]->name, "sideSide0");
}

}  // namespace
}  // namespace test
