// Clips from WAV files under the sounds folder, and names that must not become paths.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audio/clip_loader.h"
#include "platform/core/asset_store.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// WAV stores numbers low byte first, whatever the host's order: 0x1234 is written as 0x34, then
// 0x12.
void put16(std::ofstream& f, std::uint16_t v) {
    f.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
// The low half goes first too, so all four bytes run from lowest to highest.
void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xffff));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

// A 16-bit PCM WAV file of interleaved frames.
void writeWav(const fs::path& path, int rate, int channels, const std::vector<std::int16_t>& data) {
    std::ofstream f(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(data.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples. The 22050 samples of the stereo test take
    // 44100 bytes, so it holds 44136.
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);
    put16(f, static_cast<std::uint16_t>(channels));
    put32(f, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame below: 22050 Hz in stereo gives 88200 and 4. Both
    // must agree with the rate, channels and 16-bit depth written around them.
    put32(f, static_cast<std::uint32_t>(rate * channels * 2));
    put16(f, static_cast<std::uint16_t>(channels * 2));
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    // The cast to unsigned keeps the bit pattern, so -8192 becomes 0xE000 and put16 can shift it
    // without a sign getting in the way.
    for (std::int16_t v : data) put16(f, static_cast<std::uint16_t>(v));
}

class ClipLoader : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder,
        // which TearDown deletes whole.
        root_ = fs::temp_directory_path() / ("quiver_audio_" + std::to_string(::getpid()));
        // Creating the nested folder also creates its parents; an ofstream would not make them and
        // the writes would fail.
        fs::create_directories(root_ / "sounds" / "ui");
        store_.setRoot(root_);
        addAudioLoaders(store_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    AssetStore store_;
};

}  // namespace

TEST_F(ClipLoader, ReadsAStereoFileAsMonoAtTheClipRate) {
    // 0.5 s at 22050 Hz, left +0.5 and right -0.25 throughout: the mono mix is 0.125.
    std::vector<std::int16_t> frames;
    // 11025 frames at 22050 Hz last 0.5 s. Full scale is 32768, so 16384 is +0.5 and -8192 is
    // -0.25.
    for (int i = 0; i < 11025; ++i) {
        frames.push_back(16384);
        frames.push_back(-8192);
    }
    writeWav(root_ / "sounds" / "ui" / "click.wav", 22050, 2, frames);
    std::string error;
    auto clip = store_.get<AudioClip>("ui/click", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "ui/click");
    EXPECT_NEAR(clip->duration(), 0.5f, 0.01f);
    const auto& s = clip->samples();
    EXPECT_NEAR(s[s.size() / 2], 0.125f, 0.01f);
}

TEST_F(ClipLoader, ExplainsWhatIsWrong) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(root_ / "sounds" / "broken.wav") << "not a wave file";
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"../secret", "not a plain relative name"},
        {"/etc/passwd", "not a plain relative name"},
        {"ui/../../x", "not a plain relative name"},
        {"a;rm -rf", "not a plain relative name"},
        {"", "not a plain relative name"},
        {"missing", "neither synthesized nor a file"},
        {"broken", "can't be read"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(store_.get<AudioClip>(c.name, error), nullptr) << c.name;
        // Only a part of the message has to match, so the loader may add details such as the name.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(ClipLoader, SynthesizedNamesNeedNoFile) {
    std::string error;
    // No coin.wav is written in this test's folder, so the clip can't have come from a file.
    auto clip = store_.get<AudioClip>("coin", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(store_.get<AudioClip>("coin"), clip);  // loaded once, then shared
}
