/*
 * Collects the look of every theme file into the parallel lists of a `RemoteMaterialChanger`, one
 * entry per theme in each list.
 */
#include "content/levels/remote_look.h"

#include "content/road/road_look.h"

#include <algorithm>
#include <filesystem>

namespace content {

gameplay::RemoteMaterialChanger& AddRemoteLook(engine::GameObject& object) {
    auto& changer = object.Add<gameplay::RemoteMaterialChanger>();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPath("themes")))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // A directory is listed in no fixed order, so without the sort an index could mean another
    // theme on another machine.
    std::ranges::sort(names);
    for (const std::string& name : names) {
        const RoadLook look = MakeRoadLook(ReadTheme(name));
        const RoadLook side = look.Side();
        // Every list must grow by one in each pass; skipping one would shift its later indices
        // against the others.
        changer.skyboxMaterialList.push_back(look.sky);
        changer.fogColorList.push_back(look.fog);
        changer.roadMaterialList.push_back(look.top);
        changer.roadSideMaterialList.push_back(look.edge);
        changer.sideRoadMaterialList.push_back(side.top);
        changer.sideRoadSideMaterialList.push_back(side.edge);
        changer.sideRoadSecondSideMaterialList.push_back(side.side);
    }
    return changer;
}

}  // namespace content
