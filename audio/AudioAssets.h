#pragma once

#include "audio/AudioSO.h"
#include "engine/audio/SoundLibrary.h"

#include <filesystem>
#include <memory>

namespace Corvane::Brasswing {

// The game's sounds, read from the assets' "sounds" folder: the clip library (sound
// recipes and tunes) and the sound table sound_table.json, which names a library clip for
// each member of AudioSO:
//   { "gameOver": "game_over", ..., "btnClick": "btn_click",
//     "bgms": ["level_march", "level_drive"], "menus": ["menu_theme"] }
// A member may be left out (its event is silent); a name the library does not know is a
// bad asset.
struct AudioAssets {
    // Throws engine::AssetError naming the file, the JSON path and the problem.
    static std::shared_ptr<const AudioAssets> Load(const std::filesystem::path& soundsFolder);
    // The sound table alone, its names looked up in a library already loaded; throws as Load.
    static std::shared_ptr<const AudioSO> ReadTable(const std::filesystem::path& tableFile,
                                                    const engine::SoundLibrary& library);

    std::shared_ptr<const engine::SoundLibrary> library;
    std::shared_ptr<const AudioSO> table;
};

}  // namespace Corvane::Brasswing
