// Sound rendered for real: SDL's disk audio driver writes what would be heard
// (16-bit stereo, 44.1 kHz) to a file, which the tests read back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "host/sdl/SdlSound.h"
#include "unit/FifoPartner.h"

namespace wendro {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr std::uintmax_t kBytesPerSecond = kRate * 2 * sizeof(std::int16_t);
// What may still hold sound after a stop: the buffer the mixer had already
// filled, the driver's and the file's buffers. Generous, far below a second.
constexpr std::uintmax_t kStopSlack = 16 * 4096;
// Loudness is judged per block of 10 ms.
constexpr std::size_t kBlockFrames = kRate / 100;
constexpr int kLoudSample = 200;

void putLittle(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int at = 0; at < bytes; ++at) out.put(static_cast<char>((value >> (8 * at)) & 0xFF));
}

// A mono 16-bit wave file holding a steady 440 Hz tone of [seconds].
void writeTone(const fs::path& path, double seconds) {
  const auto frames = static_cast<std::uint32_t>(kRate * seconds);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  putLittle(out, 36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);  // PCM
  putLittle(out, 1, 2);  // mono
  putLittle(out, kRate, 4);
  putLittle(out, kRate * 2, 4);
  putLittle(out, 2, 2);
  putLittle(out, 16, 2);
  out.write("data", 4);
  putLittle(out, frames * 2, 4);
  for (std::uint32_t frame = 0; frame < frames; ++frame) {
    const double value = 0.5 * std::sin(2 * std::numbers::pi * 440.0 * frame / kRate);
    putLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(32767 * value)), 2);
  }
}

// A type-0 MIDI file: one organ chord held for five seconds.
void writeChord(const fs::path& path) {
  const unsigned char track[] = {
      0x00, 0xC0, 19,             // organ
      0x00, 0x90, 60,   100,      // C on
      0x00, 0x90, 64,   100,      // E on
      0x00, 0x90, 67,   100,      // G on
      0xA5, 0x40, 0x80, 60,   0,  // 4800 ticks (ten beats at 120 a minute) later: C off
      0x00, 0x80, 64,   0,        // E off
      0x00, 0x80, 67,   0,        // G off
      0x00, 0xFF, 0x2F, 0x00,     // end of track
  };
  std::ofstream out(path, std::ios::binary);
  const unsigned char header[] = {
      'M',  'T',  'h', 'd',            // header
      0,    0,    0,   6,              // its length
      0,    0,                         // type 0
      0,    1,                         // one track
      0x01, 0xE0,                      // 480 ticks a beat
      'M',  'T',  'r', 'k',            // track
      0,    0,    0,   sizeof(track),  // its length
  };
  out.write(reinterpret_cast<const char*>(header), sizeof(header));
  out.write(reinterpret_cast<const char*>(track), sizeof(track));
}

class SdlSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    m_folder =
        fs::temp_directory_path() / ("wendro-sound-" + std::to_string(::getpid()) + "-" + name);
    fs::create_directories(m_folder);
    m_output = m_folder / "rendered.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
  }

  void TearDown() override { fs::remove_all(m_folder); }

  Text pathText(const fs::path& path) const { return fromUtf8(path.string()); }

  std::uintmax_t written() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(m_output, error);
    return error ? 0 : size;
  }

  // Waits until the driver has written [bytes]; the bound only guards
  // against a hang.
  void waitForBytes(std::uintmax_t bytes) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (written() < bytes) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the driver stopped writing";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The samples written between the byte offsets [from] and [to].
  std::vector<std::int16_t> samples(std::uintmax_t from, std::uintmax_t to) const {
    std::ifstream in(m_output, std::ios::binary);
    from -= from % 4;
    std::vector<std::int16_t> result((to - from) / sizeof(std::int16_t));
    in.seekg(static_cast<std::streamoff>(from));
    in.read(reinterpret_cast<char*>(result.data()),
            static_cast<std::streamsize>(result.size() * sizeof(std::int16_t)));
    result.resize(static_cast<std::size_t>(in.gcount()) / sizeof(std::int16_t));
    return result;
  }

  // Seconds of sound (10 ms blocks with a loud sample) between [from] and [to].
  double loudSeconds(std::uintmax_t from, std::uintmax_t to) const {
    const std::vector<std::int16_t> data = samples(from, to);
    const std::size_t blockSamples = kBlockFrames * 2;
    int loudBlocks = 0;
    for (std::size_t block = 0; block + blockSamples <= data.size(); block += blockSamples) {
      for (std::size_t at = block; at < block + blockSamples; ++at) {
        if (std::abs(data[at]) >= kLoudSample) {
          ++loudBlocks;
          break;
        }
      }
    }
    return loudBlocks * static_cast<double>(kBlockFrames) / kRate;
  }

  // True when every sample between [from] and [to] is zero.
  bool silent(std::uintmax_t from, std::uintmax_t to) const {
    const std::vector<std::int16_t> data = samples(from, to);
    for (std::int16_t sample : data) {
      if (sample != 0) return false;
    }
    return !data.empty();
  }

  // Checks that what follows a stop at [stoppedAt] is silence.
  void expectSilenceAfter(std::uintmax_t stoppedAt) const {
    const std::uintmax_t from = stoppedAt + kStopSlack;
    const std::uintmax_t to = from + kBytesPerSecond / 2;
    waitForBytes(to);
    EXPECT_TRUE(silent(from, to));
  }

  fs::path m_folder;
  fs::path m_output;
};

TEST_F(SdlSoundTest, MidiPlaysUntilClosed) {
  const fs::path midi = m_folder / "chord.mid";
  writeChord(midi);
  SdlSound sound;
  sound.mciSend(u"OPEN " + pathText(midi) + u" ALIAS BGM");
  sound.mciSend(u"SEEK BGM TO START");
  sound.mciSend(u"PLAY BGM");
  const std::uintmax_t start = written();
  waitForBytes(start + kBytesPerSecond);
  EXPECT_GE(loudSeconds(start, start + kBytesPerSecond), 0.8);

  sound.mciSend(u"CLOSE BGM");
  expectSilenceAfter(written());
}

TEST_F(SdlSoundTest, SecondOpenRestartsTheFirstPiece) {
  const fs::path midi = m_folder / "chord.mid";
  writeChord(midi);
  SdlSound sound;
  sound.mciSend(u"OPEN " + pathText(midi) + u" ALIAS BGM");
  sound.mciSend(u"PLAY BGM");
  sound.mciSend(u"OPEN " + pathText(m_folder / "other.mid") + u" ALIAS BGM");
  sound.mciSend(u"SEEK BGM TO START");
  sound.mciSend(u"PLAY BGM");
  const std::uintmax_t start = written();
  waitForBytes(start + kBytesPerSecond);
  EXPECT_GE(loudSeconds(start, start + kBytesPerSecond), 0.8);
  sound.mciSend(u"CLOSE BGM");
}

TEST_F(SdlSoundTest, MidiPathWithBlankOpensNothing) {
  fs::create_directories(m_folder / "My Music");
  const fs::path midi = m_folder / "My Music" / "chord.mid";
  writeChord(midi);
  SdlSound sound;
  sound.mciSend(u"OPEN " + pathText(midi) + u" ALIAS BGM");
  sound.mciSend(u"SEEK BGM TO START");
  sound.mciSend(u"PLAY BGM");
  // Nothing was opened, so the device was never needed.
  EXPECT_FALSE(fs::exists(m_output));
}

TEST_F(SdlSoundTest, AsynchronousWavePlaysUntilStopped) {
  const fs::path tone = m_folder / "tone.wav";
  writeTone(tone, 3.0);
  SdlSound sound;
  sound.playWave(pathText(tone), Sound::kWaveAsync);
  const std::uintmax_t returnedAt = written();
  EXPECT_LT(loudSeconds(0, returnedAt), 1.0);
  waitForBytes(returnedAt + kBytesPerSecond / 2);
  EXPECT_GE(loudSeconds(returnedAt, returnedAt + kBytesPerSecond / 2), 0.4);

  sound.playWave(std::nullopt, Sound::kWaveStop);
  expectSilenceAfter(written());
}

TEST_F(SdlSoundTest, SynchronousWaveReturnsWhenItHasEnded) {
  const fs::path tone = m_folder / "tone.wav";
  writeTone(tone, 1.0);
  SdlSound sound;
  sound.playWave(pathText(tone), Sound::kWaveWait);
  EXPECT_GE(loudSeconds(0, written()), 0.9);
}

TEST_F(SdlSoundTest, NewWaveStopsTheOldOne) {
  const fs::path longTone = m_folder / "long.wav";
  const fs::path shortTone = m_folder / "short.wav";
  writeTone(longTone, 5.0);
  writeTone(shortTone, 0.5);
  SdlSound sound;
  sound.playWave(pathText(longTone), Sound::kWaveAsync);
  sound.playWave(pathText(shortTone), Sound::kWaveWait);
  expectSilenceAfter(written());
}

TEST_F(SdlSoundTest, UnplayableWaveGivesTheBeep) {
  fs::path broken = m_folder / "broken.wav";
  std::ofstream(broken) << "not a sound";
  SdlSound sound;
  sound.playWave(pathText(broken), Sound::kWaveWait);
  const std::uintmax_t returnedAt = written();
  const double beep = loudSeconds(0, returnedAt);
  EXPECT_GT(beep, 0.05);
  EXPECT_LT(beep, 0.5);
  expectSilenceAfter(returnedAt);
}

// Neither a wave nor a piece is read from a pipe, which would hold the run
// until another program wrote to it: a wave gives the beep (the tone the
// pipe holds is longer), a piece opens nothing.
TEST_F(SdlSoundTest, SoundsFromAPipeAreNotRead) {
  const fs::path tone = m_folder / "tone.wav";
  writeTone(tone, 0.7);
  std::ifstream toneFile(tone, std::ios::binary);
  const std::string toneBytes((std::istreambuf_iterator<char>(toneFile)),
                              std::istreambuf_iterator<char>());
  {
    testing_support::FifoPartner pipe(m_folder / "midi", testing_support::FifoPartner::Writes,
                                      "MThd");
    ASSERT_TRUE(pipe.made());
    SdlSound sound;
    sound.mciSend(u"OPEN " + pathText(m_folder / "midi") + u" ALIAS BGM");
    sound.mciSend(u"PLAY BGM");
    EXPECT_FALSE(fs::exists(m_output));
  }
  testing_support::FifoPartner pipe(m_folder / "wave", testing_support::FifoPartner::Writes,
                                    toneBytes);
  ASSERT_TRUE(pipe.made());
  SdlSound sound;
  sound.playWave(pathText(m_folder / "wave"), Sound::kWaveWait);
  const double heard = loudSeconds(0, written());
  EXPECT_GT(heard, 0.05);
  EXPECT_LT(heard, 0.5);
}

TEST_F(SdlSoundTest, WithoutDeviceNothingPlaysAndNothingWaits) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const fs::path tone = m_folder / "tone.wav";
  const fs::path midi = m_folder / "chord.mid";
  writeTone(tone, 30.0);
  writeChord(midi);
  SdlSound sound;
  sound.mciSend(u"OPEN " + pathText(midi) + u" ALIAS BGM");
  sound.mciSend(u"PLAY BGM");
  // A wait for a sound that cannot play would never end.
  sound.playWave(pathText(tone), Sound::kWaveWait);
  sound.beep();
  sound.playWave(std::nullopt, Sound::kWaveStop);
  sound.mciSend(u"CLOSE BGM");
  EXPECT_FALSE(fs::exists(m_output));
}

}  // namespace
}  // namespace wendro
