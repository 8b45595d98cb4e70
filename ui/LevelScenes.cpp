/*
 * Turns a GameScene value into its scene name for Helper's loader.
 */
#include "ui/LevelScenes.h"

#include "framework/Helper.h"
#include "level/GameScene.h"

#include <string>

namespace Corvane::Brasswing {
namespace {

std::string NameOf(GameScene scene) {
    // The enumerator's value is the index, so the names must keep the enumerators' order, starting
    // from 0.
    return std::string(engine::EnumNames<GameScene>::names[static_cast<std::size_t>(scene)]);
}

}  // namespace

void LevelScenes::LoadMenu() { Helper::LoadScene(NameOf(GameScene::Menu), true); }

void LevelScenes::LoadGameplay() { Helper::LoadScene(NameOf(GameScene::Gameplay), true); }

void LevelScenes::ReloadCurrent() { Helper::ReloadScene(true); }

}  // namespace Corvane::Brasswing
