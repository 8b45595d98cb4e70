// Saving the whole player document with a full catalog in it, against a plain sqlite3
// write of the same text on the same store file with the same settings.

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/JsonFileReader.h"
#include "engine/storage/Prefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace Corvane::Brasswing;

std::filesystem::path AssetFolder() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path(BRASSWING_SOURCE_DIR) / "assets";
}

// The authored records of one catalog file, each as the compact JSON text a saved stat
// record has (same members, same order).
std::vector<std::string> RecordTexts(const std::string& file, const std::string& list) {
    const engine::JsonFileReader reader(AssetFolder() / file);
    std::vector<std::string> texts;
    for (const engine::JsonNode& record : reader.Root()[list].Items())
        texts.push_back(engine::JsonRecord::Dump(record.Value()));
    return texts;
}

std::size_t CountOf(const std::string& file, const std::string& list) {
    return engine::JsonFileReader(AssetFolder() / file).Root()[list].Size();
}

// A mid-game player: every gun, skill, level and quest of the catalog has its record, the
// stat texts are full records, a few chests and boosters are queued.
UserDataHandler* MakeMidGamePlayer() {
    const std::vector<std::string> guns = RecordTexts("guns.json", "gunStats");
    const std::vector<std::string> skills = RecordTexts("skills.json", "skillStats");
    auto* handler = engine::GameObject::Create("UserData")->AddComponent<UserDataHandler>();
    handler->coin = 48250;
    handler->curLevelId = 11;
    for (std::size_t id = 0; id < std::max<std::size_t>(CountOf("levels.json", "waveControllers"), 20); ++id)
        handler->levelStates.push_back({id <= 12});
    for (std::size_t id = 0; id < std::max<std::size_t>(guns.size(), 12); ++id)
        handler->gunStats.push_back({{id < 8}, guns[id % guns.size()]});
    for (std::size_t id = 0; id < std::max<std::size_t>(skills.size(), 5); ++id)
        handler->skillStats.push_back({{id < 3}, skills[id % skills.size()]});
    handler->shieldStat = {
        {true}, engine::JsonRecord::Dump(engine::JsonFileReader(AssetFolder() / "shield.json").Root().Value())};
    for (std::size_t id = 0; id < std::max<std::size_t>(CountOf("quests.json", "quests"), 10); ++id)
        handler->questStates.push_back({static_cast<int>(id * 37), id % 3 == 0});
    for (int chest = 0; chest < 3; ++chest)
        handler->chests.push_back({150, 400 + chest * 100, {{SkillCollectedType::RainOfFireball, 2}}});
    handler->timeActions = {{"DoubleCoin_time", "1766480000"}, {"AutoMerge_time", "1766480300"}};
    return handler;
}

class SaveFixture {
public:
    // rawFile: the store's own file, or a sibling file when both write in turn (two
    // connections on one file make each reload its cache after the other's commit).
    explicit SaveFixture(std::string_view rawFile = engine::Prefs::FileName) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        engine::Prefs::SetShared(engine::Prefs::Open(m_folder));
        handler = MakeMidGamePlayer();
        document = engine::JsonRecord::Write(*handler);
        OpenRaw(rawFile);
    }
    ~SaveFixture() {
        sqlite3_finalize(m_rawInsert);
        sqlite3_close(m_raw);
        m_runtime.reset();
        std::filesystem::remove_all(m_folder);
    }

    // The plain library underneath: one prepared upsert on the same file, same pragmas.
    void RawWrite() {
        sqlite3_bind_text(m_rawInsert, 1, "GameData", -1, SQLITE_STATIC);
        sqlite3_bind_text64(m_rawInsert, 2, document.data(), document.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(m_rawInsert) != SQLITE_DONE) std::abort();
        sqlite3_reset(m_rawInsert);
    }

    UserDataHandler* handler = nullptr;
    std::string document;

private:
    void OpenRaw(std::string_view rawFile) {
        const std::string file = (m_folder / rawFile).string();
        if (sqlite3_open(file.c_str(), &m_raw) != SQLITE_OK) std::abort();
        sqlite3_exec(m_raw,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_raw,
                           "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                           "excluded.value",
                           -1, &m_rawInsert, nullptr);
        if (!m_rawInsert) std::abort();
    }

    std::optional<engine::Runtime> m_runtime{std::in_place};
    std::filesystem::path m_folder;
    sqlite3* m_raw = nullptr;
    sqlite3_stmt* m_rawInsert = nullptr;
};

void BM_SaveData(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) fixture.handler->SaveData();
    state.counters["document_bytes"] = static_cast<double>(fixture.document.size());
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_SerializeOnly(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonRecord::Write(*fixture.handler));
}
BENCHMARK(BM_SerializeOnly)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteWrite(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) fixture.RawWrite();
}
BENCHMARK(BM_RawSqliteWrite)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Interleaves the two writes so both see the same disk and cache conditions, and reports
// the median of each and their ratio.
void BM_SaveVersusRaw(benchmark::State& state) {
    SaveFixture fixture("raw.sqlite");
    std::vector<double> save;
    std::vector<double> raw;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        fixture.handler->SaveData();
        const auto middle = Clock::now();
        fixture.RawWrite();
        const auto end = Clock::now();
        save.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
        raw.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    }
    const double saveMedian = Median(save);
    const double rawMedian = Median(raw);
    state.counters["save_median_us"] = saveMedian;
    state.counters["raw_median_us"] = rawMedian;
    state.counters["ratio"] = saveMedian / rawMedian;
}
BENCHMARK(BM_SaveVersusRaw)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
