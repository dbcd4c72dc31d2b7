/*
 * Applies the remote look of the current level to the scene: fog and sky first, then the main
 * road, then the side roads. `RemoteMaterialChanger` picks each material and falls back to the
 * level's own, so a null result means neither exists and the present one stays.
 */
#include "engine/render/render_settings.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "gameplay/level/level.h"
#include "gameplay/level/remote_material_changer.h"

namespace gameplay {

void Level::CheckRemote() {
    const auto* game = framework::Singleton::Get<framework::GameManager>();
    const auto* changer = framework::Singleton::Get<RemoteMaterialChanger>();
    if (!game || !changer) return;
    // Overrides count levels from one: a stored `levelNumber` of 0 looks up level 1.
    const int n = game->Record().levelNumber + 1;
    auto& settings = engine::RenderSettings::Current();
    settings.fog = framework::PublisherExtension::GetRemoteBool(framework::RemoteKeys::EnableFog, true);
    if (auto sky = changer->GetRemoteSkyboxMaterial(skyboxMaterial, n)) {
        settings.skybox = std::move(sky);
        // The fog colour changes only along with a sky, so the horizon does not take a colour
        // meant for another sky.
        if (framework::PublisherExtension::GetRemoteBool(framework::RemoteKeys::UseFogColorChange, true))
            settings.fogColor = changer->GetRemoteFogColor(fogColor, n);
    }
    if (!roadRenderer) return;
    if (roadRenderer->MaterialCount() > 1) {
        if (auto top = changer->GetRoadMaterial(roadMaterial, n)) roadRenderer->SetSharedMaterial(top, 0);
        if (auto side = changer->GetRoadSideMaterial(sideMaterial, n)) roadRenderer->SetSharedMaterial(side, 1);
    }
    const auto top = changer->GetSideRoadMaterial(sideRoadMaterial, n);
    const auto side = changer->GetSideRoadSideMaterial(sideRoadSideMaterial, n);
    const auto second = changer->GetSideRoadSecondSideMaterial(sideRoadSecondSideMaterial, n);
    for (const auto& renderer : sideRoadMeshList) {
        // Slots 0 to 2 are written below, so a renderer with fewer than three materials is passed
        // over whole.
        if (!renderer || renderer->MaterialCount() < 3) continue;
        if (top) renderer->SetSharedMaterial(top, 0);
        if (side) renderer->SetSharedMaterial(side, 1);
        if (second) renderer->SetSharedMaterial(second, 2);
    }
}

}  // namespace gameplay
