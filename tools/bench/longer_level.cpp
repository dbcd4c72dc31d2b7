/*
 * Lays out a runnable folder around a copied executable: assets are symbolic links, except one
 * level file that is parsed, lengthened in memory and written anew. Road points move by a vector
 * in space, while things and side roads move by distance along the road, so the two offsets are
 * worked out separately.
 */
#include "longer_level.h"

#include "engine/core/json.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

namespace fs = std::filesystem;

/// Metres of straight road between one copy's end and the next one's start.
constexpr float Joint = 30;

engine::Vec3 Point(const engine::Json& point) {
    return {point[0].get<float>(), point[1].get<float>(), point[2].get<float>()};
}

float PolylineLength(const engine::Json& road) {
    float length = 0;
    for (std::size_t i = 1; i < road.size(); ++i) length += glm::distance(Point(road[i - 1]), Point(road[i]));
    return length;
}

void ShiftThings(engine::Json& things, float metres) {
    for (engine::Json& thing : things) thing["at"] = thing["at"].get<float>() + metres;
}

// Every copy is shifted from the unchanged `level`, not from the growing result, so offsets don't
// compound. A factor of 1 or less gives the level back as it was.
engine::Json Longer(const engine::Json& level, int factor) {
    engine::Json longer = level;
    const engine::Json& road = level["road"];
    // Puts a copy's first point 30 m in z past the previous copy's last, at the same x and y.
    const engine::Vec3 step = Point(road.back()) - Point(road.front()) + engine::Vec3(0, 0, Joint);
    // Exceeds the step on a bent road: (0,0,0), (30,0,40), (0,0,80) steps 110 in z but measures
    // 100 + 30 = 130.
    const float metres = PolylineLength(road) + Joint;
    for (int copy = 1; copy < factor; ++copy) {
        for (const engine::Json& point : road) {
            const engine::Vec3 moved = Point(point) + step * static_cast<float>(copy);
            longer["road"].push_back(engine::Json::array({moved.x, moved.y, moved.z}));
        }
        engine::Json things = level["things"];
        ShiftThings(things, metres * static_cast<float>(copy));
        for (engine::Json& thing : things) longer["things"].push_back(std::move(thing));
        for (engine::Json side : level["side_roads"]) {
            side["from"] = side["from"].get<float>() + metres * static_cast<float>(copy);
            side["to"] = side["to"].get<float>() + metres * static_cast<float>(copy);
            longer["side_roads"].push_back(std::move(side));
        }
    }
    return longer;
}

}  // namespace

engine::Path CopyWithLongerLevel(const engine::Path& folder, int level, int factor) {
    const engine::Path self = fs::read_symlink("/proc/self/exe");
    const engine::Path assets = self.parent_path().parent_path() / "share/tallyball";
    const engine::Path program = folder / "bin" / self.filename();
    const engine::Path ownAssets = folder / "share/tallyball";
    fs::remove_all(folder);
    fs::create_directories(program.parent_path());
    fs::create_directories(ownAssets / "levels");
    // Copied, not linked: /proc/self/exe resolves links, so a linked program would report the
    // original's path.
    fs::copy_file(self, program);
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.path().filename() != "levels") fs::create_symlink(entry.path(), ownAssets / entry.path().filename());
    const std::string name = fmt::format("level_{:02}.json", level);
    // The lengthened level must not be linked, or the write below would go through the link and
    // overwrite the source file.
    for (const auto& entry : fs::directory_iterator(assets / "levels"))
        if (entry.path().filename() != name)
            fs::create_symlink(entry.path(), ownAssets / "levels" / entry.path().filename());
    const auto text = engine::ReadFile(assets / "levels" / name);
    if (!text) throw std::runtime_error("No level file " + name);
    std::ofstream(ownAssets / "levels" / name) << engine::DumpJson(Longer(engine::ParseJson(*text), factor));
    return program;
}

}  // namespace bench
