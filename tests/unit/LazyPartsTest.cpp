// The desktop host's lazy parts: which requests load the windowed part or the sound part, and
// which are answered without loading anything.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "fake/FakeFileDialogs.h"
#include "fake/FakeHost.h"
#include "host/desktop/LazyParts.h"
#include "host/desktop/PaintBeforeWaiting.h"
#include "host/posix/Paths.h"
#include "unit/ScratchFolder.h"

namespace wendro::testing {
namespace {

// The windowed part a test opens instead of the toolkit's.
struct FakeGui : GuiParts {
  Windows& windows() override { return fakeWindows; }
  Dialogs& dialogs() override { return fakeDialogs; }
  FileDialogs& fileDialogs() override { return fakeFileDialogs; }
  void paintPending() override { ++paints; }
  // Only records the request and returns at once, so the tests can check the length of a pause
  // without waiting for it.
  void sleepShowing(int milliseconds) override { sleeps.push_back(milliseconds); }
  std::string stagePng() override { return std::string(); }
  FakeWindows fakeWindows;
  FakeDialogs fakeDialogs;
  FakeFileDialogs fakeFileDialogs;
  int paints = 0;
  std::vector<int> sleeps;
};

// The openers are handed over as plain functions with no object behind them, so what they did is
// kept in globals.
int g_guiOpened = 0;
// The part opened last, or null while none is open; a test has to know that the part was opened
// before it looks inside.
FakeGui* g_gui = nullptr;
GuiParts* openFakeGui(const GuiStart&) {
  ++g_guiOpened;
  g_gui = new FakeGui;
  return g_gui;
}

int g_soundOpened = 0;
FakeSound* g_sound = nullptr;
Sound* openFakeSound() {
  ++g_soundOpened;
  g_sound = new FakeSound;
  return g_sound;
}

struct Sink : HostEvents {
  void windowClicked(WindowId) override {}
  void stageEscapePressed() override {}
};

class LazyParts : public ::testing::Test {
 protected:
  // The globals outlive a test while the fixture does not, so each test starts by clearing them.
  // The members below are constructed before this body runs, which works because building a loader
  // opens nothing.
  LazyParts() {
    g_guiOpened = g_soundOpened = 0;
    g_gui = nullptr;
    g_sound = nullptr;
  }
  // Declared before windows, which is constructed from it. Both use the same loader, so a part
  // opened through windows is also the one that gui paints.
  GuiLoader gui{&openFakeGui, GuiStart{.headless = true}};
  LazyWindows windows{gui};
  LazySound sound{&openFakeSound};
};

// With no window open, the questions can be answered with false, and there is nothing to destroy,
// clear or paint.
TEST_F(LazyParts, WhatARunDoesWithoutWindowsLoadsNothing) {
  Sink sink;
  windows.setEventSink(&sink);
  windows.yield();
  EXPECT_FALSE(windows.exists(WindowId::Stage));
  EXPECT_FALSE(windows.isVisible(WindowId::TextWindow));
  windows.destroy(WindowId::Picture);
  windows.clearSlot(3);
  windows.clearAllSlots();
  gui.paintPending();
  EXPECT_EQ(g_guiOpened, 0);
}

TEST_F(LazyParts, TheFirstWindowRequestOpensTheWindowedPartOnce) {
  Sink sink;
  windows.setEventSink(&sink);
  windows.drawLine(0, 0, 1, 1, {});
  windows.show(WindowId::Stage);
  // Stops here on failure, because the lines below dereference g_gui, which is null if nothing was
  // opened. Two requests came before, so a count of 1 also shows that the second reused the part.
  ASSERT_EQ(g_guiOpened, 1);
  // The sink given before the part was open reaches its windows.
  EXPECT_EQ(g_gui->fakeWindows.events, &sink);
  // The same call that loads nothing beforehand is passed on once the part is open.
  windows.yield();
  EXPECT_EQ(g_gui->fakeWindows.yields, 1);
  gui.paintPending();
  EXPECT_EQ(g_gui->paints, 1);
}

// A pause sleeps on the clock until a window is open; then the windowed part sleeps, so that
// the windows stay painted.
TEST_F(LazyParts, APauseSleepsThroughTheWindowsOnceTheyAreOpen) {
  FakeClock inner;
  PaintingClock clock(inner, gui);
  clock.sleepMilliseconds(30);
  EXPECT_EQ(g_guiOpened, 0);
  windows.show(WindowId::Stage);
  clock.sleepMilliseconds(40);
  // Whole lists are compared, so this also shows that neither pause was slept twice: 30 went only
  // to the clock and 40 only to the windowed part.
  EXPECT_EQ(inner.sleeps, std::vector<int>{30});
  EXPECT_EQ(g_gui->sleeps, std::vector<int>{40});
}

TEST_F(LazyParts, ASlotOutsideTheTenIsRefusedByTheWindowedPart) {
  // Clearing slot 3 loads nothing, but 11 is out of range and cannot be passed over as already
  // empty, so the request goes to the part that rejects it.
  windows.clearSlot(11);
  EXPECT_EQ(g_guiOpened, 1);
}

TEST_F(LazyParts, StoppingWhatNeverStartedLoadsNoSound) {
  sound.mciSend(u"CLOSE BGM");
  sound.mciSend(u"play bgm");
  sound.playWave(std::nullopt, Sound::kWaveStop);
  EXPECT_EQ(g_soundOpened, 0);
}

TEST_F(LazyParts, OpeningMusicAWaveOrABeepLoadsTheSoundPart) {
  // The leading spaces and lower case are deliberate: the request still has to be recognised as an
  // open.
  sound.mciSend(u"  open a.mid type sequencer alias bgm");
  ASSERT_EQ(g_soundOpened, 1);
  // Once the part is loaded, the close and stop requests that were swallowed before have to reach
  // it, as the recorded list confirms.
  sound.mciSend(u"CLOSE BGM");
  sound.playWave(std::nullopt, Sound::kWaveStop);
  sound.beep();
  EXPECT_EQ(g_soundOpened, 1);
  // The first entry has three spaces after mci: one separator and the two that the request began
  // with, so the text is passed on untrimmed.
  EXPECT_EQ(g_sound->requests, (std::vector<Text>{u"mci   open a.mid type sequencer alias bgm",
                                                  u"mci CLOSE BGM", u"wave 5", u"beep"}));
}

TEST_F(LazyParts, AWaveOrABeepAloneLoadsTheSoundPart) {
  // Each request gets a LazySound of its own, since on a shared one the wave would already have
  // loaded the part and the beep would prove nothing.
  LazySound waves(&openFakeSound);
  waves.playWave(Text(u"a.wav"), Sound::kWaveAsync);
  LazySound beeps(&openFakeSound);
  beeps.beep();
  EXPECT_EQ(g_soundOpened, 2);
}

// Parts loaded from their shared objects, which do not stand beside the test program: each is
// told of once, on standard error and in the event log.
class PartsNotBeside : public ::testing::Test {
 protected:
  // Confirms the premise of these tests: access() gives a nonzero result when a file is not there.
  // With a part beside the test program, the loaders could open it and no notice would follow.
  void SetUp() override {
    const std::string program = executablePath();
    const std::string folder = program.substr(0, program.rfind('/'));
    ASSERT_NE(access((folder + "/" + kSoundPartFile).c_str(), F_OK), 0);
    ASSERT_NE(access((folder + "/" + kGuiPartFile).c_str(), F_OK), 0);
  }
  // Reads the log as one JSON object per line; a malformed line makes parse throw, which fails the
  // test.
  std::vector<nlohmann::json> logged() {
    std::vector<nlohmann::json> events;
    std::istringstream lines(scratch.read("events.jsonl"));
    for (std::string line; std::getline(lines, line);)
      events.push_back(nlohmann::json::parse(line));
    return events;
  }

  // The order matters: the log is opened inside the scratch folder and the notices point at the
  // log, so each is built after what it uses and destroyed before it.
  testing_support::ScratchFolder scratch;
  EventLog log{scratch / "events.jsonl"};
  PartNotices notices{"/somewhere/game.exe", &log};
};

TEST_F(PartsNotBeside, SoundIsToldOfOnceAndDoesNothing) {
  // A null opener sends the loader to the shared object instead of a fake.
  LazySound sound(nullptr, &notices);
  ::testing::internal::CaptureStderr();
  sound.mciSend(u"OPEN music.mid ALIAS BGM");
  sound.mciSend(u"PLAY BGM");
  sound.playWave(Text(u"a.wav"), Sound::kWaveAsync);
  sound.beep();
  const std::string said = ::testing::internal::GetCapturedStderr();
  const auto events = logged();
  // Four requests wanted sound, yet only one event may be logged. It is an assertion because
  // events[0] is read next.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "part");
  EXPECT_EQ(events[0]["part"], "sound");
  // The message is taken from the log and used to build the expected error output, so both have to
  // carry the same wording without the test spelling out a folder that varies by machine.
  const std::string problem = events[0]["problem"];
  EXPECT_NE(problem.find("libwendro_sound.so is not beside the program"), std::string::npos);
  EXPECT_EQ(said, "game.exe: cannot load the sound part (" + problem +
                      "); the program goes on without sound\n");
}

TEST_F(PartsNotBeside, WindowsAreToldOfAndTheProgramEndsWithStatusOne) {
  GuiLoader gui(nullptr, GuiStart{.headless = true, .programName = "/somewhere/game.exe"},
                &notices);
  // The call runs in a child process, because it ends the program. Changes the child makes in
  // memory are lost to this process, but the event was written to a file and can still be read
  // below.
  EXPECT_EXIT(gui.parts(), ::testing::ExitedWithCode(1),
              "^game\\.exe: cannot load the windowed part \\(libwendro_gui\\.so is not beside "
              "the program in .*\\); the program cannot show its windows and ends\n$");
  const auto events = logged();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["part"], "windows");
}

}  // namespace
}  // namespace wendro::testing
