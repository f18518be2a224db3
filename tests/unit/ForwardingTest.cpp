// The forwarding host parts: every call reaches the target with its arguments, and its answer
// comes back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Clock.h"
#include "host/Dialogs.h"
#include "host/FileDialogs.h"
#include "host/Processes.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro::testing {
namespace {

using ::testing::Return;

// Checks that the forwarding classes relay calls to whatever target() returns, and relay the
// answers back. Each interface has a gmock class at the receiving end, and a small adapter that
// derives from the forwarding class and supplies its target(). A test sets expectations on the
// mock and then makes the same calls through the adapter, so a call that is dropped, sent to
// another method or given swapped arguments fails. An expectation has to be in place before the
// call it matches. The adapter holds only a reference or pointer, so its mock is declared first
// and outlives it.
class MockWindows : public Windows {
 public:
  MOCK_METHOD(void, setEventSink, (HostEvents*), (override));
  MOCK_METHOD(void, yield, (), (override));
  MOCK_METHOD(void, waitForClick, (WindowId), (override));
  // The const in the last list has to match the interface: without it this would be a different
  // signature and override would not compile.
  MOCK_METHOD(bool, exists, (WindowId), (const, override));
  MOCK_METHOD(void, destroy, (WindowId), (override));
  MOCK_METHOD(bool, isVisible, (WindowId), (const, override));
  MOCK_METHOD(void, show, (WindowId), (override));
  MOCK_METHOD(void, hide, (WindowId), (override));
  MOCK_METHOD(void, setWindowState, (WindowId, WindowState), (override));
  MOCK_METHOD(void, moveTwips, (WindowId, double, double), (override));
  MOCK_METHOD(void, setWidthTwips, (WindowId, double), (override));
  MOCK_METHOD(void, setHeightTwips, (WindowId, double), (override));
  MOCK_METHOD(double, outerWidthTwips, (WindowId), (override));
  MOCK_METHOD(double, outerHeightTwips, (WindowId), (override));
  MOCK_METHOD(double, screenWidthTwips, (), (override));
  MOCK_METHOD(double, screenHeightTwips, (), (override));
  MOCK_METHOD(double, twipsPerPixelX, (), (override));
  MOCK_METHOD(double, twipsPerPixelY, (), (override));
  MOCK_METHOD(void, drawLine, (double, double, double, double, Rgb), (override));
  MOCK_METHOD(void, drawBox, (double, double, double, double, Rgb), (override));
  MOCK_METHOD(void, drawCircle, (double, double, double, Rgb), (override));
  MOCK_METHOD(void, pointInBackColour, (double, double), (override));
  MOCK_METHOD(void, printText, (const Text&), (override));
  MOCK_METHOD(PointF, currentPosition, (), (override));
  MOCK_METHOD(void, setStageBackColour, (Rgb), (override));
  MOCK_METHOD(void, setStageTextColour, (Rgb), (override));
  MOCK_METHOD(void, setStageFontName, (const Text&), (override));
  MOCK_METHOD(void, setStageFontSize, (double), (override));
  MOCK_METHOD(void, setPersistentDrawing, (bool), (override));
  MOCK_METHOD(void, paintPicture, (int, double, double), (override));
  MOCK_METHOD(void, setLabelText, (const Text&), (override));
  MOCK_METHOD(void, showSlotInPictureArea, (int), (override));
  MOCK_METHOD(void, clearPictureArea, (), (override));
  MOCK_METHOD(void, loadPicture, (int, const Text&), (override));
  MOCK_METHOD(void, clearSlot, (int), (override));
  MOCK_METHOD(void, clearAllSlots, (), (override));
};

class MockDialogs : public Dialogs {
 public:
  MOCK_METHOD(Answer, messageBox, (const Text&, const Text&, Buttons, Icon, Answer), (override));
  MOCK_METHOD(std::optional<Text>, inputBox, (const Text&, const Text&, const Text&), (override));
  MOCK_METHOD(void, notePause, (int, const Text&), (override));
};

class MockFileDialogs : public FileDialogs {
 public:
  MOCK_METHOD(std::optional<Text>, chooseFile, (FileDialogKind, const Text&, int), (override));
  MOCK_METHOD(std::optional<FontChoice>, chooseFont, (const FontChoice&), (override));
};

class MockSound : public Sound {
 public:
  MOCK_METHOD(void, mciSend, (const Text&), (override));
  MOCK_METHOD(void, playWave, (const std::optional<Text>&, int), (override));
  MOCK_METHOD(void, beep, (), (override));
};

class MockProcesses : public Processes {
 public:
  MOCK_METHOD(void, start, (const Text&, StartWindow), (override));
  MOCK_METHOD(void, openFolder, (const Text&), (override));
  MOCK_METHOD(void, exitWindows, (int), (override));
  MOCK_METHOD(void, exitNow, (int), (override));
  MOCK_METHOD(Text, commandLine, (), (override));
};

class MockClock : public Clock {
 public:
  MOCK_METHOD(LocalTime, now, (), (override));
  MOCK_METHOD(void, sleepMilliseconds, (int), (override));
  MOCK_METHOD(float, nextRandom, (), (override));
  MOCK_METHOD(void, reseedRandom, (), (override));
};

// Forwarding parts that change nothing, handing their calls on to [inner].
template <class Forwarding, class Interface>
struct Unchanged : Forwarding {
  // Stores a reference and owns nothing, so the target has to live at least as long as this
  // object.
  explicit Unchanged(Interface& to) : inner(to) {}
  // The one override added to the forwarding class, so what the tests observe is that class's own
  // relaying.
  Interface& target() override { return inner; }
  Interface& inner;
};
using ToDialogs = Unchanged<ForwardingDialogs, Dialogs>;
using ToFileDialogs = Unchanged<ForwardingFileDialogs, FileDialogs>;
using ToProcesses = Unchanged<ForwardingProcesses, Processes>;
using ToClock = Unchanged<ForwardingClock, Clock>;

// The windows' target is asked for in their const calls too; sound's may be none.
struct ToWindows : ForwardingWindows {
  explicit ToWindows(Windows& to) : inner(to) {}
  // A const method may still hand out a non-const Windows&, because constness does not reach
  // through a reference member. That lets exists() and isVisible() share this hook with show() and
  // the other non-const calls. The signature is also why this adapter is written out: target() in
  // Unchanged is not const and would not override this one.
  Windows& target() const override { return inner; }
  Windows& inner;
};
struct ToSound : ForwardingSound {
  // Takes a pointer where the other adapters take a reference, so that null can stand for having
  // no sound target.
  explicit ToSound(Sound* to) : inner(to) {}
  Sound* target() override { return inner; }
  Sound* inner;
};

// Compares exactly, with no tolerance. That works for the values used here, 14 and 15, which
// floating point holds without rounding.
bool samePoint(PointF a, PointF b) { return a.x == b.x && a.y == b.y; }

// Every argument differs from the others, so that one handed on in another's place shows.
TEST(Forwarding, WindowsHandOnEveryCall) {
  // An expectation without a count asks for exactly one call, and one with a single WillOnce does
  // too. The counts are checked when the mock is destroyed at the end of the test, so a call that
  // never arrives fails there even though no assertion mentions it.
  MockWindows inner;
  ToWindows windows(inner);
  // Only the address of this sink matters: the test checks that the same pointer arrives, and no
  // event is sent to it.
  struct : HostEvents {
    void windowClicked(WindowId) override {}
    void stageEscapePressed() override {}
  } sink;
  // The channels differ within each colour as well as between the two, so swapped channels show up
  // just as a swapped colour does.
  const Rgb red{200, 1, 2};
  const Rgb blue{3, 4, 250};
  const WindowId text = WindowId::TextWindow;
  EXPECT_CALL(inner, setEventSink(&sink));
  EXPECT_CALL(inner, yield());
  EXPECT_CALL(inner, waitForClick(WindowId::Picture));
  // Answers true because gmock's default for bool is false; a forwarding method that lost the
  // answer and returned false would otherwise pass.
  EXPECT_CALL(inner, exists(text)).WillOnce(Return(true));
  EXPECT_CALL(inner, destroy(WindowId::Stage));
  EXPECT_CALL(inner, isVisible(text)).WillOnce(Return(true));
  EXPECT_CALL(inner, show(WindowId::Picture));
  EXPECT_CALL(inner, hide(text));
  EXPECT_CALL(inner, setWindowState(text, WindowState::Minimised));
  // With 10 and 20 swapped on the way, the mock would see moveTwips(text, 20, 10), which matches
  // no expectation and fails.
  EXPECT_CALL(inner, moveTwips(text, 10, 20));
  EXPECT_CALL(inner, setWidthTwips(text, 30));
  EXPECT_CALL(inner, setHeightTwips(text, 40));
  // Each measure gets its own nonzero number, so a width answered with a height, or the window's
  // with the screen's, is caught when the results are compared below.
  EXPECT_CALL(inner, outerWidthTwips(text)).WillOnce(Return(50));
  EXPECT_CALL(inner, outerHeightTwips(text)).WillOnce(Return(60));
  EXPECT_CALL(inner, screenWidthTwips()).WillOnce(Return(70));
  EXPECT_CALL(inner, screenHeightTwips()).WillOnce(Return(80));
  // The axes answer 15 and 16, since equal values would hide one being asked in place of the
  // other.
  EXPECT_CALL(inner, twipsPerPixelX()).WillOnce(Return(15));
  EXPECT_CALL(inner, twipsPerPixelY()).WillOnce(Return(16));
  // drawLine and drawBox take the same parameter types, so the compiler would accept one forwarded
  // to the other. The mock would then receive drawLine(5, 6, 7, 8, blue), which nothing here
  // expects.
  EXPECT_CALL(inner, drawLine(1, 2, 3, 4, red));
  EXPECT_CALL(inner, drawBox(5, 6, 7, 8, blue));
  EXPECT_CALL(inner, drawCircle(9, 10, 11, red));
  EXPECT_CALL(inner, pointInBackColour(12, 13));
  EXPECT_CALL(inner, printText(Text(u"あい")));
  EXPECT_CALL(inner, currentPosition()).WillOnce(Return(PointF{14, 15}));
  EXPECT_CALL(inner, setStageBackColour(blue));
  EXPECT_CALL(inner, setStageTextColour(red));
  EXPECT_CALL(inner, setStageFontName(Text(u"font")));
  // The fraction shows that the size is not cut to a whole number on its way.
  EXPECT_CALL(inner, setStageFontSize(9.5));
  EXPECT_CALL(inner, setPersistentDrawing(true));
  EXPECT_CALL(inner, paintPicture(3, 16, 17));
  EXPECT_CALL(inner, setLabelText(Text(u"label")));
  EXPECT_CALL(inner, showSlotInPictureArea(4));
  EXPECT_CALL(inner, clearPictureArea());
  EXPECT_CALL(inner, loadPicture(5, Text(u"a.bmp")));
  EXPECT_CALL(inner, clearSlot(6));
  EXPECT_CALL(inner, clearAllSlots());

  // The calls follow the order of the expectations only for ease of reading; the mock demands no
  // sequence between them.
  windows.setEventSink(&sink);
  windows.yield();
  windows.waitForClick(WindowId::Picture);
  EXPECT_TRUE(windows.exists(text));
  windows.destroy(WindowId::Stage);
  EXPECT_TRUE(windows.isVisible(text));
  windows.show(WindowId::Picture);
  windows.hide(text);
  windows.setWindowState(text, WindowState::Minimised);
  windows.moveTwips(text, 10, 20);
  windows.setWidthTwips(text, 30);
  windows.setHeightTwips(text, 40);
  EXPECT_EQ(windows.outerWidthTwips(text), 50);
  EXPECT_EQ(windows.outerHeightTwips(text), 60);
  EXPECT_EQ(windows.screenWidthTwips(), 70);
  EXPECT_EQ(windows.screenHeightTwips(), 80);
  EXPECT_EQ(windows.twipsPerPixelX(), 15);
  EXPECT_EQ(windows.twipsPerPixelY(), 16);
  windows.drawLine(1, 2, 3, 4, red);
  windows.drawBox(5, 6, 7, 8, blue);
  windows.drawCircle(9, 10, 11, red);
  windows.pointInBackColour(12, 13);
  windows.printText(u"あい");
  EXPECT_TRUE(samePoint(windows.currentPosition(), {14, 15}));
  windows.setStageBackColour(blue);
  windows.setStageTextColour(red);
  windows.setStageFontName(u"font");
  windows.setStageFontSize(9.5);
  windows.setPersistentDrawing(true);
  windows.paintPicture(3, 16, 17);
  windows.setLabelText(u"label");
  windows.showSlotInPictureArea(4);
  windows.clearPictureArea();
  windows.loadPicture(5, u"a.bmp");
  windows.clearSlot(6);
  windows.clearAllSlots();
}

// Several parameters here share a type, so swapping them would still compile. Distinct values for
// each are what make such a mistake visible.
TEST(Forwarding, BoxesAndFileDialogsHandOnEveryCallAndItsAnswer) {
  MockDialogs innerDialogs;
  ToDialogs dialogs(innerDialogs);
  // Answer::No goes in and Answer::Cancel comes out, so a forwarding method that handed back its
  // own argument would not pass.
  EXPECT_CALL(innerDialogs, messageBox(Text(u"text"), Text(u"title"), Buttons::YesNoCancel,
                                       Icon::Critical, Answer::No))
      .WillOnce(Return(Answer::Cancel));
  // All three parameters are Text, and each value is different, so any exchange between them
  // leaves the call unmatched.
  EXPECT_CALL(innerDialogs, inputBox(Text(u"prompt"), Text(u"title"), Text(u"default")))
      .WillOnce(Return(Text(u"typed")));
  EXPECT_EQ(dialogs.messageBox(u"text", u"title", Buttons::YesNoCancel, Icon::Critical, Answer::No),
            Answer::Cancel);
  EXPECT_EQ(dialogs.inputBox(u"prompt", u"title", u"default"), Text(u"typed"));
  EXPECT_CALL(innerDialogs, notePause(12, Text(u"ai")));
  dialogs.notePause(12, u"ai");

  MockFileDialogs innerFileDialogs;
  ToFileDialogs fileDialogs(innerFileDialogs);
  EXPECT_CALL(innerFileDialogs, chooseFile(FileDialogKind::Save, Text(u"a|*.a|"), 2))
      .WillOnce(Return(Text(u"/x.a")));
  // Two fonts with different names keep the choice passed in apart from the one returned.
  FontChoice shown;
  shown.name = u"shown";
  FontChoice font;
  font.name = u"font";
  // Matches on the name alone, so FontChoice needs no equality operator here; its other fields are
  // not compared.
  EXPECT_CALL(innerFileDialogs, chooseFont(::testing::Field(&FontChoice::name, Text(u"shown"))))
      .WillOnce(Return(font));
  // Comparing an optional with a plain Text also covers a lost answer, because an empty optional
  // equals no Text.
  EXPECT_EQ(fileDialogs.chooseFile(FileDialogKind::Save, u"a|*.a|", 2), Text(u"/x.a"));
  EXPECT_EQ(fileDialogs.chooseFont(shown)->name, u"font");
}

TEST(Forwarding, SoundHandsOnEveryRequestAndDropsThemWithoutATarget) {
  MockSound inner;
  ToSound sound(&inner);
  EXPECT_CALL(inner, mciSend(Text(u"play bgm")));
  // The expected name is wrapped in an optional to match the parameter type, so an empty optional
  // arriving in its place would fail the comparison.
  EXPECT_CALL(inner, playWave(std::optional<Text>(u"a.wav"), Sound::kWaveAsync));
  EXPECT_CALL(inner, beep());
  sound.mciSend(u"play bgm");
  sound.playWave(u"a.wav", Sound::kWaveAsync);
  sound.beep();

  // With a null target there is no mock to watch, so these three calls have no assertion: the test
  // passes by getting through them without dereferencing the null pointer.
  ToSound none(nullptr);
  none.mciSend(u"play bgm");
  none.playWave(std::nullopt, Sound::kWaveStop);
  none.beep();
}

TEST(Forwarding, ProcessesAndTheClockHandOnEveryCallAndItsAnswer) {
  MockProcesses innerProcesses;
  ToProcesses processes(innerProcesses);
  EXPECT_CALL(innerProcesses, start(Text(u"cmd /c"), StartWindow::Minimised));
  EXPECT_CALL(innerProcesses, openFolder(Text(u"/tmp")));
  // exitWindows and exitNow both take one int, so they get different values, 67 and 3. The mock
  // absorbs both calls and the test process carries on.
  EXPECT_CALL(innerProcesses, exitWindows(67));
  EXPECT_CALL(innerProcesses, exitNow(3));
  EXPECT_CALL(innerProcesses, commandLine()).WillOnce(Return(Text(u"a b")));
  processes.start(u"cmd /c", StartWindow::Minimised);
  processes.openFolder(u"/tmp");
  processes.exitWindows(67);
  processes.exitNow(3);
  EXPECT_EQ(processes.commandLine(), u"a b");

  MockClock innerClock;
  ToClock clock(innerClock);
  // The six fields all differ, and the check below reads the last one: 5 can only come from the
  // seconds, not from the minutes, which hold 4.
  EXPECT_CALL(innerClock, now()).WillOnce(Return(LocalTime{2026, 1, 2, 3, 4, 5}));
  EXPECT_CALL(innerClock, sleepMilliseconds(250));
  // 0.25 is exact in binary, so plain equality is enough, and it differs from the 0 that gmock
  // returns by default.
  EXPECT_CALL(innerClock, nextRandom()).WillOnce(Return(0.25f));
  EXPECT_CALL(innerClock, reseedRandom());
  EXPECT_EQ(clock.now().second, 5);
  clock.sleepMilliseconds(250);
  EXPECT_EQ(clock.nextRandom(), 0.25f);
  clock.reseedRandom();
}

}  // namespace
}  // namespace wendro::testing
