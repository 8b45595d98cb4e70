#pragma once

#include "engine/input/InputEvent.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Brasswing {

// A recorded run: what it started from (game version, the assets' fingerprint, the seed,
// the level chosen, the save document), every input event with its frame, and the game's
// state fingerprint every kCheckpointFrames frames and on the last one. Stored as a small
// text file, one item a line:
//   brasswing-replay 1
//   game 0.1.0
//   assets 3f1c0a9e5d2b7788
//   seed 7
//   scene level
//   level 1
//   sandbox 1
//   autoplay 1
//   campaign 1                    (only when the autoplayer spent between levels)
//   first-time 1
//   save "{\"coin\":0,...}"
//   clock 1766620800000 3600
//   frames 913
//   12 press 270 480.5
//   13 move 271.25 470
//   14 release 272 460
//   30 hash 0123456789abcdef
//   40 keydown F
//   41 keyup F
//   50 text "a"
//   60 focuslost
//   end
// Frames count from 1; events and hashes come in frame order, events of one frame in the
// order they happened. Points are screen pixels written exactly; texts and the save
// document are JSON strings.
struct ReplayFile {
    struct Event {
        int frame = 0;
        engine::InputEvent input;
        bool operator==(const Event&) const = default;
    };
    struct Checkpoint {
        int frame = 0;
        std::uint64_t hash = 0;
        bool operator==(const Checkpoint&) const = default;
    };

    static constexpr std::string_view kMagic = "brasswing-replay";
    static constexpr int kFormatVersion = 1;
    static constexpr int kCheckpointFrames = 30;
    // A recorded hour of busy play is a few megabytes.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    // A day of play at 30 frames a second: a file cannot keep a replay running for ever.
    static constexpr int kMaxFrames = 30 * 60 * 60 * 24;
    // The lines that name the game version and the assets' fingerprint.
    static constexpr int kGameLine = 2;
    static constexpr int kAssetsLine = 3;

    std::string gameVersion;
    std::string assetsFingerprint;
    std::uint64_t seed = 1;
    std::string scene = "level";
    // As the player counts levels, from 1; 0 plays the saved current level.
    int level = 0;
    bool sandbox = false;
    bool autoplay = false;
    // The autoplayer spent its spare coins on upgrades before the level (--campaign).
    bool campaign = false;
    bool firstTime = true;
    std::string saveDocument;
    // The wall clock when the run began (UTC milliseconds since 1970) and the player's
    // offset from UTC: the replay's clock starts there and moves with its frames.
    std::int64_t clockStartMs = 0;
    int utcOffsetSeconds = 0;
    int frames = 0;
    std::vector<Event> events;
    std::vector<Checkpoint> checkpoints;

    std::string Write() const;
    // Throws ReplayError naming the line of the first problem.
    static ReplayFile Parse(std::string_view text);
    // Reads and parses a file of at most kMaxBytes; throws ReplayError (line 0 for a file
    // that cannot be read).
    static ReplayFile Load(const std::filesystem::path& file);
    // Writes the file whole or not at all (a temporary file renamed over it); throws
    // std::runtime_error when it cannot.
    void Save(const std::filesystem::path& file) const;

    // Throws ReplayError unless the replay was made by this game version with these assets.
    void CheckMadeBy(std::string_view gameVersion, std::string_view assetsFingerprint) const;
};

}  // namespace Corvane::Brasswing
