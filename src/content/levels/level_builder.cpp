/*
 * Turns a level file and a theme into a template that builds the whole level below one root
 * object. Build lays the main road first, because side roads, things, rails, the player's holder
 * and the bonus stage are all placed by distance or percent along its spline. Side roads get
 * splines of their own, joined to the main one by a transition out and a transition back. The ball
 * and the bonus stage are handed over as templates, not built here. The readers at the end find
 * the level files by prefix and sort them, which fixes the order of the resulting list.
 */
#include "content/levels/level_builder.h"

#include "content/balls/ball_templates.h"
#include "content/bonus/bonus_stage.h"
#include "content/road/road_look.h"
#include "content/store/try_on_trigger.h"
#include "content/track/rails.h"
#include "content/track/track_objects.h"
#include "gameplay/bonus/bonus_manager.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_holder.h"
#include "gameplay/road/road_manager.h"
#include "metagame/cosmetics/level_cosmetic_hooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace content {
namespace {

using engine::GameObject;
using engine::Spline;
using engine::SplinePoint;
using engine::Vec3;

constexpr float SideRoadBranchShare = 0.25f;  ///< Of the side road's length spent branching off and joining again.
// Length of the stretch in which a switch between roads can happen. It also sets how far before
// the side road's end the way back opens.
constexpr double SwitchWindowMetres = 6;
constexpr double SwitchStartMetres = 1;

// Turns bare positions into control points, leaving their other fields at the defaults. The spline
// needs its points before anything is measured or placed along it.
Spline& AddSpline(GameObject& object, const std::vector<Vec3>& points) {
    auto& spline = object.Add<Spline>();
    std::vector<SplinePoint> controls;
    controls.reserve(points.size());
    for (const Vec3& point : points) controls.push_back({.position = point});
    spline.SetPoints(std::move(controls));
    return spline;
}

// Picks the builder by the kind's name; which fields of the record count depends on that kind.
// Fixed names are tried first, then the obstacle names, and a name that matches neither builds
// nothing and leaves the object bare. The side road flag matters to gems alone.
void PlaceThing(GameObject& object, Spline& road, const ThingRecord& thing, bool onSideRoad) {
    if (thing.kind == "gem") {
        BuildGem(object, road, thing.at, thing.side, thing.amount, onSideRoad);
    } else if (thing.kind == "enemy") {
        gameplay::EnemyBase& enemy = BuildEnemyBall(object, road, thing.number, thing.damage, thing.crawls);
        auto& follower = *enemy.follower;
        // The enemy's builder takes no place on the road, so it is set here. The sideways offset
        // comes first, so that the move to the distance already includes it.
        follower.motionOffset = {thing.side, 0};
        follower.SetDistance(thing.at);
    } else if (thing.kind == "try_on") {
        BuildTryOnTrigger(object, road, thing.at, thing.side);
    } else if (thing.kind == "speed_pad") {
        BuildSpeedPad(object, road, thing.at, thing.side, thing.seconds);
    } else if (thing.kind == "glass") {
        BuildGlass(object, road, thing.at, thing.side);
    } else if (thing.kind == "breakable_wall") {
        BuildBreakableWall(object, road, thing.at, thing.side);
    } else if (const auto kind = ObstacleKindNamed(thing.kind)) {
        BuildObstacle(object, road, thing.at, thing.side, *kind, thing.damage);
    }
}

void PlaceThings(GameObject& root, Spline& road, const std::vector<ThingRecord>& things, bool onSideRoad) {
    for (const ThingRecord& thing : things) PlaceThing(root.AddChild(thing.kind), road, thing, onSideRoad);
}

// Distances and sides of things on a rail count from the rail itself: with a rail from 40, a thing
// at 5 lies at 45 on the road. Whatever its kind says, a thing on a rail is built as a gem.
void BuildRailsOf(GameObject& root, Spline& road, const LevelFile& file) {
    for (std::size_t i = 0; i < file.rails.size(); ++i) {
        const RailRecord& rail = file.rails[i];
        GameObject& railObject = root.AddChild(fmt::format("Rails {}", i));
        const RailSpan span{.from = rail.from,
                            .to = rail.to,
                            .side = rail.side,
                            .height = rail.height,
                            .width = rail.width,
                            .ramp = RailRecord::RampLength};
        BuildRails(railObject, road, span, file.width);
        for (const ThingRecord& thing : rail.things) {
            GameObject& object = railObject.AddChild(thing.kind);
            const float metres = rail.from + thing.at;
            BuildGem(object, road, metres, rail.side + thing.side, thing.amount, false);
            // BuildGem places the gem at road height, so it is lifted to the rail's height at that
            // point, ramps included, and then set to the same distance again to apply the new
            // offset. This needs the positioner that BuildGem leaves on the object.
            auto& place = *object.Get<engine::SplinePositioner>();
            place.motionOffset.y = RailHeightAt(span, metres);
            place.SetDistance(metres);
        }
    }
}

/// The side road's control points, from its branch on the main road out to its offset and back.
std::vector<Vec3> SideRoadPoints(const Spline& main, const LevelFile& level, const SideRoadRecord& side) {
    // Offsets run along the road's right, so left is negative. With a main road 6 wide and a side
    // road 4 wide, the inner offset is 5, which is the two half widths added.
    const float sign = side.left ? -1.0f : 1.0f;
    // It starts and ends edge to edge with the main road, so that the two tops never overlap.
    const float inner = sign * (level.width + side.width) / 2;
    const float outer = sign * side.offset;
    const float length = side.to - side.from;
    // Turns metres along the main road into a percent, samples the spline there and steps sideways
    // from the sample, so the side road follows the main road's bends.
    const auto at = [&](float metres, float across) {
        const engine::SplineSample sample = main.Evaluate(main.PercentAtDistance(metres));
        return sample.position + sample.right * across;
    };
    // For a side road from 100 to 200 metres the points lie at 100, 125, 175 and 200: a quarter to
    // swing out, a half at full offset and a quarter to return.
    return {at(side.from, inner), at(side.from + length * SideRoadBranchShare, outer),
            at(side.to - length * SideRoadBranchShare, outer), at(side.to, inner)};
}

// The begin is given in metres along the spline being left and stored as its percent, so that
// spline must have its final points. The bound is that of the road being entered, since the two
// can differ in width.
gameplay::RoadTransition Transition(Spline& from, Spline& to, double beginMetres, bool left, bool center, bool toSide,
                                    float toBound) {
    gameplay::RoadTransition transition;
    transition.fromComputer = from;
    transition.toComputer = to;
    transition.transitionBeginPercent = from.PercentAtDistance(beginMetres);
    transition.transitionDistanceByMeter = static_cast<float>(SwitchWindowMetres);
    transition.left = left;
    transition.center = center;
    transition.toSideRoad = toSide;
    transition.toXBound = toBound;
    return transition;
}

framework::LevelTemplateBase& Build(GameObject& root, const LevelFile& file, const Theme& theme) {
    root.name = file.name;
    auto& level = root.Add<gameplay::Level>();
    root.Add<metagame::LevelCosmeticHooks>();
    level.minPlayerLevel = file.minPlayerLevel;
    level.maxPlayerLevel = file.maxPlayerLevel;
    const RoadLook look = MakeRoadLook(theme);
    level.skyboxMaterial = look.sky;
    level.fogColor = theme.fog;
    level.roadMaterial = look.top;
    level.sideMaterial = look.edge;
    root.Add<ThemeApplier>().look = look;

    GameObject& roadObject = root.AddChild("Road");
    Spline& road = AddSpline(roadObject, file.road);
    level.roadRenderer = AddRoadRibbon(roadObject, road, file.width, look);
    AddScenery(root.AddChild("Scenery"), road, file.width, look);

    auto& roads = root.AddChild("RoadManager").Add<gameplay::RoadManager>();
    roads.executionOrder = 20;  // After the holder, whose ball it takes.
    const float mainBound = SwerveBound(file.width);
    for (std::size_t i = 0; i < file.sideRoads.size(); ++i) {
        const SideRoadRecord& side = file.sideRoads[i];
        GameObject& sideObject = root.AddChild(fmt::format("SideRoad {}", i));
        // Needs the finished main road, because its points are sampled from it.
        Spline& sideRoad = AddSpline(sideObject, SideRoadPoints(road, file, side));
        level.sideRoadMeshList.push_back(AddRoadRibbon(sideObject, sideRoad, side.width, look.Side()));

        PlaceThings(sideObject, sideRoad, side.things, true);
        const float sideBound = SwerveBound(side.width);
        // The way out is measured on the main road and opens 1 metre after the branch.
        roads.roadTransitions.push_back(
            Transition(road, sideRoad, side.from + SwitchStartMetres, side.left, false, true, sideBound));
        // The way back is measured on the side road's own length. At 100 metres it opens at 93.5
        // and its window of 6 closes at 99.5, half a metre before the road ends.
        roads.roadTransitions.push_back(
            Transition(sideRoad, road, sideRoad.Length() - SwitchWindowMetres - 0.5, false, true, false, mainBound));
    }

    PlaceThings(root.AddChild("Things"), road, file.things, false);
    BuildRailsOf(root, road, file);

    GameObject& holderObject = root.AddChild("PlayerHolder");
    auto& follower = holderObject.Add<engine::SplineFollower>();
    follower.spline = road;
    // The follower stays where it is until it is told to move.
    follower.follow = false;
    auto& holder = holderObject.Add<gameplay::PlayerHolder>();
    holder.follower = follower;
    holder.playerParentTemplate = PlayerBallTemplate(mainBound, file.startNumber);
    AddFinishArch(root.AddChild("Finish"), road, file.width, look);

    // The bonus stage stands where the main road ends; the ball rides on into it and the level is won there.
    GameObject& bonusObject = root.AddChild("BonusHolder");
    auto& bonusPlace = bonusObject.Add<engine::SplinePositioner>();
    bonusPlace.spline = road;
    // Percent 1 is the road's end; the spline has to be assigned before this, as the position is
    // looked up on it.
    bonusPlace.SetPercent(1);
    auto& bonus = bonusObject.Add<gameplay::BonusHolder>();
    bonus.bonusManagerBlueprint = BonusStageTemplate();
    bonus.constructPositioner = bonusPlace;
    // The level root starts first, so that the labels show its scaled numbers; then the track and the ball's holder,
    // and the stage last, since it listens to the ball's follower.
    level.executionOrder = -20;
    // Together with the road manager's 20, this gives the order root -20, holder 10, road manager
    // 20, bonus stage 30. Keep a new value in line with this chain.
    holder.executionOrder = 10;
    bonus.executionOrder = 30;
    return level;
}

}  // namespace

// The lambda owns its level and theme and reads them without changing them, so it can be run again
// and build the same level anew.
framework::BaseLevelManager::LevelTemplate BuildLevelTemplate(LevelFile level, Theme theme) {
    return [level = std::move(level), theme = std::move(theme)](GameObject& root) -> framework::LevelTemplateBase& {
        return Build(root, level, theme);
    };
}

std::vector<framework::BaseLevelManager::LevelTemplate> BuildLevelTemplates(std::vector<LevelFile> levels) {
    std::vector<framework::BaseLevelManager::LevelTemplate> templates;
    for (LevelFile& level : levels) {
        // The theme must be read before the next statement moves the level away, since its name is
        // a field of the level.
        Theme theme = ReadTheme(level.theme);
        templates.push_back(BuildLevelTemplate(std::move(level), std::move(theme)));
    }
    return templates;
}

// Reads the files directly in this folder and not in subfolders. No match gives an empty list,
// while a missing folder makes the iterator throw.
std::vector<LevelFile> ReadLevelFiles(const engine::Path& folder, std::string_view prefix) {
    std::vector<engine::Path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json" && entry.path().filename().string().starts_with(prefix))
            paths.push_back(entry.path());
    // A directory is listed in no fixed order, so the paths are sorted as text. Numbers therefore
    // need leading zeros: 02 comes before 10, but a bare 2 would come after it.
    std::ranges::sort(paths);
    std::vector<LevelFile> levels;
    levels.reserve(paths.size());
    for (const engine::Path& path : paths) levels.push_back(ReadLevelFile(path));
    return levels;
}

std::vector<LevelFile> ReadDesignedLevels() {
    return ReadLevelFiles(engine::AssetPath("levels"), "level_");
}

// Shares the folder with the designed levels; the prefix alone keeps the two sets apart.
std::vector<LevelFile> ReadRandomLevels() {
    return ReadLevelFiles(engine::AssetPath("levels"), "random_");
}

}  // namespace content
