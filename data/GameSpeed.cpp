/*
 * Turns the player's speed choice into the number of frames the engine runs per shown frame. The
 * save setting is the lasting choice and the engine's own value is what runs now, so changing one
 * does not change the other until Cycle or Apply passes the speed on.
 */
#include "data/GameSpeed.h"

#include "data/UserDataHandler.h"
#include "engine/core/Application.h"

#include <algorithm>

namespace Corvane::Brasswing {

int GameSpeed::Current() {
    if (const UserDataHandler* save = UserDataHandler::Ins()) {
        return IsSpeed(save->setting.gameSpeed) ? save->setting.gameSpeed : kSpeeds.front();
    }
    const int running = engine::Application::framesPerShownFrame();
    return IsSpeed(running) ? running : kSpeeds.front();
}

int GameSpeed::Cycle() {
    const int speed = Next(Current());
    if (UserDataHandler* save = UserDataHandler::Ins()) {
        save->setting.gameSpeed = speed;
        save->SaveData();
    }
    engine::Application::SetFramesPerShownFrame(speed);
    return speed;
}

void GameSpeed::Apply() { engine::Application::SetFramesPerShownFrame(Current()); }

void GameSpeed::Reset() { engine::Application::SetFramesPerShownFrame(kSpeeds.front()); }

std::string GameSpeed::Label(int speed) { return "x" + std::to_string(IsSpeed(speed) ? speed : kSpeeds.front()); }

bool GameSpeed::IsSpeed(int speed) { return std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end(); }

int GameSpeed::Next(int speed) {
    const auto found = std::find(kSpeeds.begin(), kSpeeds.end(), speed);
    // The last speed, 4, wraps round to 1, and so does a value outside the list. The test for
    // end() has to come first, because found + 1 is not valid there.
    if (found == kSpeeds.end() || found + 1 == kSpeeds.end()) return kSpeeds.front();
    return *(found + 1);
}

}  // namespace Corvane::Brasswing
