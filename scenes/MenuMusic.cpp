/*
 * Forwards the menu's audio calls to the AudioBase instance; the music also needs that instance's
 * data to be set.
 */
#include "scenes/MenuMusic.h"

#include "audio/AudioBase.h"

namespace Corvane::Brasswing {

void MenuMusic::RegisterEvents() {
    if (AudioBase* audio = AudioBase::Ins()) audio->RegisterEvents();
}

void MenuMusic::PlayMenuMusic() {
    if (AudioBase* audio = AudioBase::Ins(); audio != nullptr && audio->data)
        audio->PlayMusic(audio->data->menus, true);
}

}  // namespace Corvane::Brasswing
