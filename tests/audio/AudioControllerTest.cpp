/*
 * Posts gameplay and level-state events and checks what they make the music and effect sources do.
 * RegisterEvents connects the audio controller to the events; from then on a posted event leads to
 * calls on the sources, which the backend records in order. Tests read that list whole or filtered
 * by kind, and clear it when earlier sounds should not count. Some also edit the clip table or
 * call the controller directly.
 */
#include "audio/AudioController.h"

#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "level/GameState.h"
#include "tests/audio/AudioTestKit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace test {
namespace {

using Corvane::ActionEventDispatcher::ActionManagerExtension;
using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::GameState;
using Kind = engine::NullAudioBackend::Kind;

// The id's type is deduced, so one helper posts both GameplayAction and GameState events. The
// tests read the records straight afterwards without running a frame, so handlers have to act
// within this call.
template <typename Id>
void Post(Id id) {
    ActionManagerExtension::PostActionEvent(nullptr, id);
}

struct JingleCase {
    GameplayAction event;
    const char* clip;
};

// Googletest builds a new fixture for each parameter, so one event's records do not reach the
// next.
class AudioControllerJingles : public AudioTest, public ::testing::WithParamInterface<JingleCase> {};

TEST_P(AudioControllerJingles, EachEventPlaysItsClipOnceOnTheEffectSource) {
    audio->RegisterEvents();
    Post(GetParam().event);
    // Stops here on a wrong count, so that the first record is not read from an empty list.
    ASSERT_EQ(backend.records().size(), 1u);
    const auto& shot = backend.records()[0];
    EXPECT_EQ(shot.kind, Kind::OneShot);
    EXPECT_EQ(shot.source, "Sound Effects");
    EXPECT_EQ(shot.clip, GetParam().clip);
    EXPECT_FLOAT_EQ(shot.volumeScale, 1.0f) << "the sound volume at its start";
}

// Cases are named after the event, not the clip, because test names must be unique and
// "upgradeSuccess" serves four events.
INSTANTIATE_TEST_SUITE_P(AudioController, AudioControllerJingles,
                         ::testing::Values(JingleCase{GameplayAction::GET_REWARD, "reward"},
                                           JingleCase{GameplayAction::BUY_BOOSTER, "buyBooster"},
                                           JingleCase{GameplayAction::BUY_GUN, "buySuccess"},
                                           JingleCase{GameplayAction::UPGRADE_GUN, "upgradeSuccess"},
                                           JingleCase{GameplayAction::UPGRADE_SHEILD, "upgradeSuccess"},
                                           JingleCase{GameplayAction::REPAIR_SHIELD, "upgradeSuccess"},
                                           JingleCase{GameplayAction::UPGRADE_SKILL, "upgradeSuccess"},
                                           JingleCase{GameplayAction::GUN_UNLOCKED, "gunUnlocked"}),
                         [](const auto& param) { return std::string(engine::EnumName(param.param.event)); });

TEST_F(AudioTest, ALevelStartPlaysALevelTrackLoopedAtTheMusicVolume) {
    audio->RegisterEvents();
    // Set before the level starts, so the track must begin at this volume instead of being
    // adjusted later.
    audio->SetMusicVolume(0.4f);
    Post(GameState::Starting);
    const auto plays = Records(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Music");
    // Which of the two tracks is drawn is left open here; the next test checks that both turn up.
    EXPECT_TRUE(plays[0].clip == "bgm0" || plays[0].clip == "bgm1") << plays[0].clip;
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].sourceVolume, 0.4f);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, LevelStartsDrawEveryLevelTrackInTime) {
    audio->RegisterEvents();
    std::set<std::string> heard;
    // If both tracks were equally likely, the chance of 40 starts drawing just one of them would
    // be 2 in 2^40, so a chance failure is practically ruled out. The last Play record belongs to
    // the start just posted.
    for (int start = 0; start < 40; ++start) {
        Post(GameState::Starting);
        heard.insert(Records(Kind::Play).back().clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"bgm0", "bgm1"}));
}

struct EndCase {
    GameState state;
    const char* jingle;
};

class AudioControllerEnds : public AudioTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioControllerEnds, TheEndOfALevelStopsTheMusicThenPlaysItsJingle) {
    audio->RegisterEvents();
    Post(GameState::Starting);
    // Drops the record of the level track starting, so the two records counted below come from the
    // level's end alone.
    backend.Clear();
    Post(GetParam().state);
    ASSERT_EQ(backend.records().size(), 2u);
    // The positions matter: the music has to stop before the jingle sounds, not after it.
    EXPECT_EQ(backend.records()[0].kind, Kind::Stop);
    EXPECT_EQ(backend.records()[0].source, "Music");
    EXPECT_EQ(backend.records()[1].kind, Kind::OneShot);
    EXPECT_EQ(backend.records()[1].source, "Sound Effects");
    EXPECT_EQ(backend.records()[1].clip, GetParam().jingle);
    EXPECT_FALSE(music->isPlaying()) << "no music until the next start";
}

INSTANTIATE_TEST_SUITE_P(AudioController, AudioControllerEnds,
                         ::testing::Values(EndCase{GameState::Completed, "levelCompleted"},
                                           EndCase{GameState::Gameover, "gameOver"}),
                         [](const auto& param) { return std::string(engine::EnumName(param.param.state)); });

TEST_F(AudioTest, RegisteringAgainKeepsEachHandlerOnce) {
    audio->RegisterEvents();
    audio->RegisterEvents();
    audio->RegisterEvents();
    Post(GameplayAction::BUY_GUN);
    Post(GameplayAction::REPAIR_SHIELD);
    Post(GameState::Starting);
    // Two actions give two one-shots and one start gives one track. Had the three registrations
    // piled up, the counts would be 6 and 3.
    EXPECT_EQ(Records(Kind::OneShot).size(), 2u);
    EXPECT_EQ(Records(Kind::Play).size(), 1u);
}

TEST_F(AudioTest, UnregisteringSilencesEveryEvent) {
    audio->RegisterEvents();
    audio->UnregisterEvents();
    // These are the eight actions with a jingle; the three level states follow, so a handler left
    // connected for one of them would leave a record.
    for (GameplayAction event :
         {GameplayAction::GET_REWARD, GameplayAction::BUY_BOOSTER, GameplayAction::BUY_GUN, GameplayAction::UPGRADE_GUN,
          GameplayAction::UPGRADE_SHEILD, GameplayAction::REPAIR_SHIELD, GameplayAction::UPGRADE_SKILL,
          GameplayAction::GUN_UNLOCKED})
        Post(event);
    for (GameState state : {GameState::Starting, GameState::Completed, GameState::Gameover}) Post(state);
    EXPECT_TRUE(backend.records().empty());
}

TEST_F(AudioTest, NothingIsHeardBeforeTheEventsAreRegistered) {
    Post(GameplayAction::BUY_GUN);
    Post(GameState::Starting);
    EXPECT_TRUE(backend.records().empty());
}

TEST_F(AudioTest, WithNoLevelTracksAStartLeavesTheMusicAsItIs) {
    audio->RegisterEvents();
    audio->PlayMusic(table->menus, true);
    // The list is emptied after registration, so the controller has to look at the table when the
    // event arrives and not keep an earlier copy. The records are cleared next, because starting
    // the menu track left one.
    table->bgms.clear();
    backend.Clear();
    Post(GameState::Starting);
    EXPECT_TRUE(backend.records().empty());
    EXPECT_TRUE(music->isPlaying()) << "the menu track goes on";
}

TEST_F(AudioTest, AClipMissingFromTheTableMakesItsEventSilent) {
    audio->RegisterEvents();
    // Clips are removed after registration here too. Of the two events, the reward leaves no
    // record and the game over leaves just its Stop, which is recorded even though no music was
    // started.
    table->reward = nullptr;
    table->gameOver = nullptr;
    Post(GameplayAction::GET_REWARD);
    Post(GameState::Gameover);
    ASSERT_EQ(backend.records().size(), 1u);
    EXPECT_EQ(backend.records()[0].kind, Kind::Stop) << "the music still stops";
}

TEST_F(AudioTest, AfterSettingTheSoundVolumeOneShotsPlayAtItTwice) {
    audio->RegisterEvents();
    audio->SetSoundVolume(0.5f);
    Post(GameplayAction::BUY_GUN);
    const auto shot = Records(Kind::OneShot).at(0);
    // The volume reaches the shot by two ways, as the source's own volume and as the scale of the
    // shot. Multiplied together, 0.5 and 0.5 make a loudness of 0.25, so a change to either one
    // alters how effects sound.
    EXPECT_FLOAT_EQ(shot.sourceVolume, 0.5f);
    EXPECT_FLOAT_EQ(shot.volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(audio->sfxVolume, 0.5f);
}

TEST_F(AudioTest, MusicVolumeFollowsAtOnceAndVolumesStayInRange) {
    // A track is already running, so the new volume must reach the source without another play
    // call.
    audio->PlayMusic(table->menus[0], true);
    audio->SetMusicVolume(0.7f);
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);
    struct Case {
        float asked;
        float kept;
    };
    // Volumes are held between 0 and 1: -1 becomes 0, 2.5 becomes 1 and 0.2 is kept. The
    // controller's own field and the effect source must both hold the limited value.
    for (const Case& volume : {Case{-1.0f, 0.0f}, Case{2.5f, 1.0f}, Case{0.2f, 0.2f}}) {
        audio->SetMusicVolume(volume.asked);
        audio->SetSoundVolume(volume.asked);
        EXPECT_FLOAT_EQ(audio->musicVolume, volume.kept) << volume.asked;
        EXPECT_FLOAT_EQ(audio->sfxVolume, volume.kept) << volume.asked;
        EXPECT_FLOAT_EQ(effects->volume(), volume.kept) << volume.asked;
    }
}

TEST_F(AudioTest, PlayMusicReplacesTheRunningTrack) {
    audio->PlayMusic(table->menus[0], true);
    // The second argument decides looping, and the new track must not inherit it from the one it
    // replaces.
    audio->PlayMusic(table->bgms[1], false);
    const auto plays = Records(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clip, "bgm1");
    EXPECT_FALSE(plays[1].loop);
    EXPECT_EQ(music->clip()->name(), "bgm1");
}

TEST_F(AudioTest, ASoundGoesToTheSourceAskedForOrElseTheEffectSource) {
    auto* own = engine::GameObject::Create("Own Speaker")->AddComponent<engine::AudioSource>();
    audio->PlaySound(table->reward, own);
    audio->PlaySound(table->reward, nullptr);
    // A list with a single clip leaves no choice to chance, so the clip's name can be checked.
    audio->PlaySound(std::vector<Corvane::Brasswing::AudioBase::Clip>{table->buySuccess}, nullptr);
    // An empty list and an empty clip are skipped without a record, which is why five calls leave
    // three shots.
    audio->PlaySound(std::vector<Corvane::Brasswing::AudioBase::Clip>{}, nullptr);
    audio->PlaySound(Corvane::Brasswing::AudioBase::Clip(), nullptr);
    const auto shots = Records(Kind::OneShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].source, "Own Speaker");
    EXPECT_EQ(shots[1].source, "Sound Effects");
    EXPECT_EQ(shots[2].clip, "buySuccess");
}

TEST_F(AudioTest, WithItsSourcesGoneTheAudioPlaysNothingAndDoesNotFail) {
    engine::Object::Destroy(music->gameObject());
    engine::Object::Destroy(effects->gameObject());
    // A frame passes between destroying the sources and the first event, and whatever it recorded
    // is cleared. The fixture's music and effects pointers must not be used from here on.
    RunFrames(1);
    backend.Clear();
    audio->RegisterEvents();
    Post(GameState::Starting);
    Post(GameplayAction::BUY_GUN);
    Post(GameState::Completed);
    audio->SetMusicVolume(0.1f);
    audio->StopPlaySound();
    EXPECT_TRUE(backend.records().empty());
    // The volume is kept in the controller itself, so it changes even with no source to apply it
    // to.
    EXPECT_FLOAT_EQ(audio->musicVolume, 0.1f);
}

}  // namespace
}  // namespace test
