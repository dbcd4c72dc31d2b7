#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"

#include <map>
#include <memory>
#include <vector>

namespace gameplay {

/// Lets the remote configuration give a level, by its number, another sky, fog and road from the lists here, without
/// a new build. It lives on the game manager's object; the level asks it for its look when it starts.
class RemoteMaterialChanger : public engine::Component {
public:
    static constexpr char ItemSeparator = '/';
    static constexpr char VariableSeparator = ',';
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    MaterialList roadMaterialList;
    MaterialList roadSideMaterialList;
    MaterialList skyboxMaterialList;
    std::vector<engine::Color> fogColorList;  ///< Indexed like the skies.
    MaterialList sideRoadSecondSideMaterialList;
    MaterialList sideRoadMaterialList;
    MaterialList sideRoadSideMaterialList;

    std::map<int, int> SkyboxDict;
    std::map<int, int> RoadMaterialDict;
    std::map<int, int> RoadSideMaterialDict;

    /// Level numbers to list indices, from "level,index" items split by '/'. A malformed item is skipped and the rest
    /// still read; the first item for a level number wins.
    static void Parse(std::string_view text, std::map<int, int>& map);
    void SetSkyboxRemote();
    void SetRoadRemote();
    void SetRoadSideRemote();

    // Each gives the override for the level number, or `own` without one.
    std::shared_ptr<engine::Material> GetRemoteSkyboxMaterial(std::shared_ptr<engine::Material> own, int level) const;
    engine::Color GetRemoteFogColor(engine::Color own, int level) const;
    std::shared_ptr<engine::Material> GetRoadMaterial(std::shared_ptr<engine::Material> own, int level) const;
    std::shared_ptr<engine::Material> GetRoadSideMaterial(std::shared_ptr<engine::Material> own, int level) const;
    std::shared_ptr<engine::Material> GetSideRoadMaterial(std::shared_ptr<engine::Material> own, int level) const;
    std::shared_ptr<engine::Material> GetSideRoadSideMaterial(std::shared_ptr<engine::Material> own, int level) const;
    std::shared_ptr<engine::Material> GetSideRoadSecondSideMaterial(std::shared_ptr<engine::Material> own,
                                                                    int level) const;

private:
    void OnCreate() override;
    void ReadRemote();
};

}  // namespace gameplay
