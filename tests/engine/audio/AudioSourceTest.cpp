/*
 * Drives an AudioSource on a game object against a NullAudioBackend and reads the records that
 * back end keeps, so no device is needed. The fixture makes its back end the current one before
 * each test; what the source plays or stops then shows up as a record with its kind, frame, clip
 * and volumes. A separate test calls the null back end directly to check how it bounds those
 * records.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::NullAudioBackend;
using Kind = NullAudioBackend::Kind;

class AudioSourceTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::AudioBackend::SetCurrent(&backend);
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }

    NullAudioBackend backend;
    AudioSource* source = nullptr;
    // 80 samples at 8000 a second make a clip of 10 ms.
    std::shared_ptr<const AudioClip> clip = AudioClip::FromSamples("tone", 8000, 1, std::vector<float>(80, 0.1f));
};

TEST_F(AudioSourceTest, PlayStartsItsClipWithItsLoopAndVolume) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetVolume(0.4f);
    // Frames pass first so that the recorded frame is 3 and cannot be mistaken for a zero default.
    RunFrames(3);
    source->Play();
    ASSERT_EQ(backend.records().size(), 1u);
    const NullAudioBackend::Record& play = backend.records()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.frame, 3);
    EXPECT_EQ(play.source, "Speaker");
    EXPECT_EQ(play.clip, "tone");
    EXPECT_FLOAT_EQ(play.sourceVolume, 0.4f);
    EXPECT_TRUE(play.loop);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(backend.records().back().kind, Kind::Stop);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotPlaysBesideTheClipAtTheSourceVolumeTimesItsScale) {
    source->SetVolume(0.5f);
    source->PlayOneShot(clip, 0.5f);
    ASSERT_EQ(backend.records().size(), 1u);
    EXPECT_EQ(backend.records()[0].kind, Kind::OneShot);
    EXPECT_FLOAT_EQ(backend.records()[0].sourceVolume, 0.5f);
    EXPECT_FLOAT_EQ(backend.records()[0].volumeScale, 0.5f);
    EXPECT_FALSE(source->isPlaying()) << "a one-shot is not the source's own sound";
}

TEST_F(AudioSourceTest, VolumesStayBetweenSilenceAndFull) {
    struct Case {
        float asked;
        float kept;
    };
    // The asked value serves once as source volume and once as one-shot scale, and each is clamped
    // by itself: 0.25 is recorded as 0.25, not as 0.0625. NaN needs its own case because it
    // compares false with both bounds, so a plain clamp would let it through.
    for (const Case& volume : {Case{-0.5f, 0.0f}, Case{0.25f, 0.25f}, Case{3.0f, 1.0f},
                               Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        source->SetVolume(volume.asked);
        EXPECT_FLOAT_EQ(source->volume(), volume.kept) << volume.asked;
        source->PlayOneShot(clip, volume.asked);
        EXPECT_FLOAT_EQ(backend.records().back().volumeScale, volume.kept) << volume.asked;
    }
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(backend.records().empty());
}

TEST_F(AudioSourceTest, ADisabledSourceCannotPlayAndDisablingStopsIt) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_EQ(backend.records().back().kind, Kind::Stop) << "deactivating the object silences it";
    EXPECT_FALSE(source->isPlaying());
    // The play and the stop are already recorded, so the later calls are judged by the count not
    // growing.
    const std::size_t before = backend.records().size();
    source->Play();
    source->PlayOneShot(clip);
    EXPECT_EQ(backend.records().size(), before);
}

TEST_F(AudioSourceTest, WithoutABackEndNothingIsPlayedAndNothingFails) {
    // The fixture's back end still exists, so its empty records show that nothing reached it once
    // it was no longer current.
    engine::AudioBackend::SetCurrent(nullptr);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    source->SetVolume(0.2f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend.records().empty());
}

}  // namespace

namespace {

TEST(NullAudioBackend, ALongSessionKeepsOnlyTheLatestRecords) {
    engine::NullAudioBackend backend;
    const auto clip = engine::AudioClip::FromSamples("tone", 8000, 1, {});
    // Three limits and 7 more, so old records must be dropped. Each shot's number goes in as its
    // volume scale, which identifies the last record; the lower bound of half a limit leaves room
    // for dropping in batches.
    const std::size_t played = engine::NullAudioBackend::kRecordLimit * 3 + 7;
    for (std::size_t shot = 0; shot < played; ++shot)
        backend.PlayOneShot({1, "Speaker", 1.0f}, clip, static_cast<float>(shot));
    EXPECT_LE(backend.records().size(), engine::NullAudioBackend::kRecordLimit);
    EXPECT_GE(backend.records().size(), engine::NullAudioBackend::kRecordLimit / 2);
    EXPECT_FLOAT_EQ(backend.records().back().volumeScale, static_cast<float>(played - 1)) << "the latest is kept";
}

}  // namespace
