/*
 * Turns remote override strings into maps from level number to list index, and answers the level's
 * requests for materials and fog colour from them. The maps are filled when the game manager's
 * start-up chain ends; a level that asks earlier gets its own look back. Three maps serve seven
 * lists, so one override moves several parts together, and the lists that share a map must keep
 * their entries in matching order.
 */
#include "gameplay/level/remote_material_changer.h"

#include "engine/core/strings.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"

namespace gameplay {
namespace {

// Falls back to `own` both for a level without an entry and for an index outside the list. With
// {3: 1, 4: 9} and a list of four, level 3 gets entry 1, while levels 4 and 5 keep their own.
template <class T>
T Pick(const std::map<int, int>& map, const std::vector<T>& list, T own, int level) {
    const auto found = map.find(level);
    if (found == map.end() || found->second < 0 || static_cast<std::size_t>(found->second) >= list.size()) return own;
    return list[static_cast<std::size_t>(found->second)];
}

void ParseKey(std::string_view key, std::map<int, int>& map) {
    RemoteMaterialChanger::Parse(framework::PublisherExtension::GetRemoteString(key, ""), map);
}

}  // namespace

// The text "3,1/5,0/x,2/3,4" yields {3: 1, 5: 0}: "x" is no number, and the second item for level
// 3 comes too late. Indices are not checked against a list here, since one map serves lists of
// different lengths; `Pick` does that.
void RemoteMaterialChanger::Parse(std::string_view text, std::map<int, int>& map) {
    for (const std::string& item : engine::Split(text, ItemSeparator)) {
        const std::vector<std::string> parts = engine::Split(engine::Trim(item), VariableSeparator);
        // An item such as "3,1,2" is dropped whole instead of being read by its first two numbers.
        if (parts.size() != 2) continue;
        const std::optional<int> level = engine::ParseInt(engine::Trim(parts[0]));
        const std::optional<int> index = engine::ParseInt(engine::Trim(parts[1]));
        // `emplace` leaves an existing key alone. The map is not cleared beforehand, so entries
        // from an earlier read also win over new ones.
        if (level && index) map.emplace(*level, *index);
    }
}

// Without a game manager in the scene nothing is subscribed, and the getters keep returning `own`
// as long as the maps are empty.
void RemoteMaterialChanger::OnCreate() {
    // The game manager reads the overrides once its start-up chain has run.
    if (auto* game = engine::FindInScene<framework::GameManager>(engine::Include::Inactive))
        game->OnStartUpEnd.Subscribe(this, &RemoteMaterialChanger::ReadRemote);
}

void RemoteMaterialChanger::ReadRemote() {
    SetSkyboxRemote();
    SetRoadRemote();
    SetRoadSideRemote();
}

void RemoteMaterialChanger::SetSkyboxRemote() {
    ParseKey(framework::RemoteKeys::OverrideLevelSkybox, SkyboxDict);
}

void RemoteMaterialChanger::SetRoadRemote() {
    ParseKey(framework::RemoteKeys::OverrideLevelRoad, RoadMaterialDict);
}

void RemoteMaterialChanger::SetRoadSideRemote() {
    ParseKey(framework::RemoteKeys::OverrideLevelRoadSide, RoadSideMaterialDict);
}

std::shared_ptr<engine::Material> RemoteMaterialChanger::GetRemoteSkyboxMaterial(std::shared_ptr<engine::Material> own,
                                                                                 int level) const {
    return Pick(SkyboxDict, skyboxMaterialList, std::move(own), level);
}

engine::Color RemoteMaterialChanger::GetRemoteFogColor(engine::Color own, int level) const {
    // Uses the sky's map, so sky and fog change as a pair: index 2 takes the third sky and the
    // third colour.
    return Pick(SkyboxDict, fogColorList, own, level);
}

std::shared_ptr<engine::Material> RemoteMaterialChanger::GetRoadMaterial(std::shared_ptr<engine::Material> own,
                                                                         int level) const {
    return Pick(RoadMaterialDict, roadMaterialList, std::move(own), level);
}

std::shared_ptr<engine::Material> RemoteMaterialChanger::GetRoadSideMaterial(std::shared_ptr<engine::Material> own,
                                                                             int level) const {
    return Pick(RoadSideMaterialDict, roadSideMaterialList, std::move(own), level);
}

std::shared_ptr<engine::Material> RemoteMaterialChanger::GetSideRoadMaterial(std::shared_ptr<engine::Material> own,
                                                                             int level) const {
    // The side road's top is chosen by the road-side map, while its two side materials below are
    // chosen by the road map. A change to either remote key therefore shows on the main road and
    // the side roads alike.
    return Pick(RoadSideMaterialDict, sideRoadMaterialList, std::move(own), level);
}

std::shared_ptr<engine::Material> RemoteMaterialChanger::GetSideRoadSideMaterial(std::shared_ptr<engine::Material> own,
                                                                                 int level) const {
    return Pick(RoadMaterialDict, sideRoadSideMaterialList, std::move(own), level);
}

std::shared_ptr<engine::Material>
RemoteMaterialChanger::GetSideRoadSecondSideMaterial(std::shared_ptr<engine::Material> own, int level) const {
    return Pick(RoadMaterialDict, sideRoadSecondSideMaterialList, std::move(own), level);
}

namespace {

// The remote overrides name a theme by its place in these lists.
const engine::Requires<RemoteMaterialChanger> remoteMaterialChangerNeeds([](const RemoteMaterialChanger& changer,
                                                                            engine::RequiredFields& field) {
    field("skyboxMaterialList", changer.skyboxMaterialList);
    // Sky and fog share one index, so the lists must be equally long; with fewer colours, a level
    // could get a new sky and keep its old fog colour.
    field("fogColorList", changer.fogColorList.size() == changer.skyboxMaterialList.size());
    field("roadMaterialList", changer.roadMaterialList);
    field("roadSideMaterialList", changer.roadSideMaterialList);
    field("sideRoadMaterialList", changer.sideRoadMaterialList);
    field("sideRoadSideMaterialList", changer.sideRoadSideMaterialList);
    field("sideRoadSecondSideMaterialList", changer.sideRoadSecondSideMaterialList);
});

}  // namespace

}  // namespace gameplay
