/*
 * Passes a level's win or fail on to the matching UI panel, and does nothing when the registry
 * finds no game manager.
 */
#include "framework/levels/level_template_base.h"

#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"

namespace framework {

void LevelTemplateBase::FireLevelWinCase() {
    if (GameManager* game = Singleton::Get<GameManager>()) game->uiManager->ShowWinCase();
}

void LevelTemplateBase::FireLevelFailCase() {
    if (GameManager* game = Singleton::Get<GameManager>()) game->uiManager->ShowFailCase();
}

}  // namespace framework
