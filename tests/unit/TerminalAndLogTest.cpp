// The terminal dialogs' answers, the event log's lines, and the random
// generator's fixed start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Failure.h"
#include "fake/FakeHost.h"
#include "host/log/EventLog.h"
#include "host/posix/PosixClock.h"
#include "host/terminal/TerminalClicks.h"
#include "host/terminal/TerminalDialogs.h"
#include "host/terminal/TerminalFileDialogs.h"
#include "host/terminal/TerminalInput.h"
#include "unit/ScratchFolder.h"

namespace wendro {
namespace {

// Every line that [input] gives, read to its end; "<end>" for the end of input.
std::vector<std::string> linesOf(std::string input) {
  // The parameter is taken by value because the stream reads straight from its buffer, which must
  // live until fclose. The size leaves out the closing NUL, so the end of input comes right after
  // the last character.
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  std::vector<std::string> lines;
  for (;;) {
    const std::optional<std::string> line = readInputLine(in);
    // The line is kept before the loop tests it, so the end itself becomes the last entry: "one\n"
    // gives "one" and then "<end>". A blank line is an empty string, not a missing one, and
    // doesn't stop the loop.
    lines.push_back(line.value_or("<end>"));
    if (!line) break;
  }
  std::fclose(in);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(TerminalInput, ReadsLinesWithoutTheirEndsAndTellsTheEndOfInput) {
  const struct {
    std::string input;
    Lines lines;
  } cases[] = {
      {"", {"<end>"}},
      {"one\n", {"one", "<end>"}},
      {"one\r\ntwo\n", {"one", "two", "<end>"}},
      // A blank line is a line; a last line may end at the end of input, its CR still dropped.
      {"\n\r\n", {"", "", "<end>"}},
      {"last", {"last", "<end>"}},
      {"last\r", {"last", "<end>"}},
      // Only the CR before the line end goes: one inside the line, or a second one, stays.
      {"a\rb\n", {"a\rb", "<end>"}},
      {"a\r\r\n", {"a\r", "<end>"}},
  };
  // The input is printed on a mismatch, since the failing row can't be told from the line number.
  for (const auto& c : cases) EXPECT_EQ(linesOf(c.input), c.lines) << c.input;
}

// The end of input is told without waiting and without taking a line from a reader that has
// not ended: a pipe still open, a line written, a line read ahead into the stream.
TEST(TerminalInput, TellsTheEndOfInputWithoutReading) {
  int ends[2];
  // The test holds both ends of the pipe itself, so it decides when data arrives and when input
  // ends.
  ASSERT_EQ(pipe(ends), 0);
  // The stream takes over the reading end, and fclose closes it; the writing end has to be closed
  // separately.
  std::FILE* in = fdopen(ends[0], "r");
  // Nothing is written yet and the writer is still open, so a check that tried to read would hang
  // here for good.
  EXPECT_FALSE(inputAtEnd(in));  // open, empty
  ASSERT_EQ(write(ends[1], "one\ntwo\n", 8), 8);
  EXPECT_FALSE(inputAtEnd(in));  // a line waits
  // A pipe ends only when its last writer is closed and its bytes are read. The 8 bytes are still
  // unread at this point.
  close(ends[1]);
  EXPECT_FALSE(inputAtEnd(in));  // closed, but lines wait
  EXPECT_EQ(readInputLine(in), std::optional<std::string>("one"));
  // By now the pipe may be drained with its writer closed, so an answer from the descriptor alone
  // would be the end. The stream's own buffer has to be looked at too.
  EXPECT_FALSE(inputAtEnd(in));  // "two" was read ahead into the stream
  EXPECT_EQ(readInputLine(in), std::optional<std::string>("two"));
  EXPECT_TRUE(inputAtEnd(in));
  EXPECT_EQ(readInputLine(in), std::nullopt);
  std::fclose(in);
}

TEST(TerminalClicks, ClickTheWindowTypedOrTheOneAwaited) {
  // Four lines for five calls: "2" names the picture window, the blank line and "4" name none and
  // fall back to the awaited window, and "3" counts though no line end follows it.
  std::string input = "2\r\n\n4\n3";
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  std::FILE* out = std::tmpfile();
  TerminalClicks clicks(in, out);
  const WindowId awaited = WindowId::Stage;
  EXPECT_EQ(clicks.next(awaited), WindowId::Picture);
  EXPECT_EQ(clicks.next(awaited), awaited);
  EXPECT_EQ(clicks.next(awaited), awaited);
  EXPECT_EQ(clicks.next(awaited), WindowId::TextWindow);
  // The input has run out here. Awaiting another window than before shows that the fallback
  // follows the argument.
  EXPECT_EQ(clicks.next(WindowId::Picture), WindowId::Picture);
  std::fclose(in);
  std::fclose(out);
}

// Answers a box with [buttons] from the terminal input [input].
Answer answerFrom(const std::string& input, Buttons buttons, Answer defaultButton) {
  // fmemopen asks for a pointer to non-const data, but a stream opened with "r" doesn't write
  // through it.
  std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  // The printed question goes to a temporary file, which is removed when closed, and stays out of
  // the test's own output.
  std::FILE* out = std::tmpfile();
  TerminalDialogs dialogs(in, out);
  const Answer answer = dialogs.messageBox(u"Go on?", u"t", buttons, Icon::None, defaultButton);
  std::fclose(in);
  std::fclose(out);
  return answer;
}

TEST(TerminalDialogs, ReadsTheAnswersOfYesNoBoxes) {
  // Wherever a typed answer decides, the default is a different one, so a default can't pass for
  // an answer that was read. A blank line or the end of input gives the default. An unfit line is
  // passed over for the next one: "c" counts with YesNoCancel but not with YesNo.
  const struct {
    std::string input;
    Buttons buttons;
    Answer defaultButton;
    Answer answer;
  } cases[] = {
      {"y\n", Buttons::YesNo, Answer::No, Answer::Yes},
      {"YES\n", Buttons::YesNo, Answer::No, Answer::Yes},
      {"n\n", Buttons::YesNo, Answer::Yes, Answer::No},
      {"No\r\n", Buttons::YesNo, Answer::Yes, Answer::No},
      {"\n", Buttons::YesNo, Answer::No, Answer::No},
      {"", Buttons::YesNo, Answer::Yes, Answer::Yes},
      {"maybe\ny\n", Buttons::YesNo, Answer::No, Answer::Yes},
      {"c\nn\n", Buttons::YesNo, Answer::Yes, Answer::No},
      {"cancel\n", Buttons::YesNoCancel, Answer::Yes, Answer::Cancel},
      {"C\n", Buttons::YesNoCancel, Answer::Yes, Answer::Cancel},
      {"", Buttons::Ok, Answer::Ok, Answer::Ok},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(answerFrom(c.input, c.buttons, c.defaultButton), c.answer) << c.input;
  }
}

TEST(TerminalDialogs, OkBoxReadsNoInput) {
  // There is just one line, so if the Ok box took it, the first input box would find the end of
  // input instead of "y".
  std::string input = "y\n";
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  std::FILE* out = std::tmpfile();
  TerminalDialogs dialogs(in, out);
  dialogs.messageBox(u"a\rb", u"t", Buttons::Ok, Icon::None, Answer::Ok);
  EXPECT_EQ(dialogs.inputBox(u"Name?", u"t", Text()), std::optional<Text>(u"y"));
  EXPECT_EQ(dialogs.inputBox(u"Again?", u"t", Text()), std::nullopt);
  // A stream that was written to must be repositioned before it is read, and the check needs the
  // text from its start.
  std::rewind(out);
  char printed[64] = {};
  const size_t got = std::fread(printed, 1, sizeof printed - 1, out);
  // Only the first box's 8 characters are compared, as the input boxes print to the same stream.
  // The CR in "a\rb" comes out as a line end.
  EXPECT_EQ(std::string(printed, got).substr(0, 8), "[t]\na\nb\n");
  std::fclose(in);
  std::fclose(out);
}

TEST(TerminalFileDialogs, ReadAPathAsOneLineAndCancelOnAnEmptyOneOrTheEnd) {
  // One line for each of the first three calls: a path whose space is kept and whose CR is
  // dropped, a blank line that cancels, and "/x". The fourth call meets the end of input.
  std::string input = "/tmp/a b.prg\r\n\n/x\n";
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  std::FILE* out = std::tmpfile();
  TerminalFileDialogs dialogs(in, out);
  EXPECT_EQ(dialogs.chooseFile(FileDialogKind::Open, u"f|*.*|", 1),
            std::optional<Text>(u"/tmp/a b.prg"));
  EXPECT_EQ(dialogs.chooseFile(FileDialogKind::Save, u"f|*.*|", 1), std::nullopt);
  EXPECT_EQ(dialogs.chooseFile(FileDialogKind::Save, u"f|*.*|", 1), std::optional<Text>(u"/x"));
  EXPECT_EQ(dialogs.chooseFile(FileDialogKind::Open, u"f|*.*|", 1), std::nullopt);
  FontChoice shown;
  shown.name = u"IPAGothic";
  EXPECT_EQ(dialogs.chooseFont(shown), std::nullopt);
  std::fclose(in);
  std::fclose(out);
}

// File dialogs answered from a list.
class ListedFileDialogs : public FileDialogs {
 public:
  std::optional<Text> chooseFile(FileDialogKind, const Text&, int) override {
    // Answers are used up from the front, in call order. The list must hold one for each call,
    // since front() on an empty vector is undefined.
    std::optional<Text> answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
  std::vector<std::optional<Text>> answers;
};

std::string contentOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  // A missing or empty file inserts no characters, so both give an empty string, and a log that
  // was never written shows up as a mismatch.
  content << in.rdbuf();
  return content.str();
}

TEST(EventLog, LogsEachFileDialogWithItsAnswer) {
  testing_support::ScratchFolder folder;
  const std::string path = folder / "events.jsonl";
  {
    // The inner block destroys the log before the file is read back, so the comparison doesn't
    // depend on when lines are flushed.
    EventLog log(path);
    ListedFileDialogs inner;
    inner.answers = {Text(u"/w/ゲーム.prg"), std::nullopt};
    LoggingFileDialogs dialogs(inner, log);
    EXPECT_EQ(dialogs.chooseFile(FileDialogKind::Open, u"f|*.*|", 2),
              std::optional<Text>(u"/w/ゲーム.prg"));
    EXPECT_EQ(dialogs.chooseFile(FileDialogKind::Save, u"f|*.*|", 2), std::nullopt);
  }
  // A cancelled dialog is logged as null, not as an empty string. Japanese letters stand as UTF-8
  // without escapes, and the filter and its index are left out.
  EXPECT_EQ(contentOf(path),
            "{\"event\":\"filedialog\",\"kind\":\"open\",\"answer\":\"/w/ゲーム.prg\"}\n"
            "{\"event\":\"filedialog\",\"kind\":\"save\",\"answer\":null}\n");
}

TEST(EventLog, LogsEachPauseWithTheLettersThatChanged) {
  testing_support::ScratchFolder folder;
  const std::string path = folder / "events.jsonl";
  // Declared outside the block because its record of pauses is checked after the log is gone.
  testing::FakeDialogs inner;
  {
    EventLog log(path);
    LoggingDialogs dialogs(inner, log);
    // A pause without changes must still give a line, with an empty array. "aiz" is split into one
    // string per letter.
    dialogs.notePause(3, Text());
    dialogs.notePause(12, u"aiz");
  }
  EXPECT_EQ(contentOf(path),
            "{\"event\":\"pause\",\"line\":3,\"changed\":[]}\n"
            "{\"event\":\"pause\",\"line\":12,\"changed\":[\"a\",\"i\",\"z\"]}\n");
  // The wrapped dialogs must get the same lines and letters, in the same order, as well as the
  // log.
  const std::vector<std::pair<int, Text>> told = {{3, Text()}, {12, u"aiz"}};
  EXPECT_EQ(inner.pauses, told);
}

TEST(EventLog, WritesOneObjectALineWithControlCharactersEscaped) {
  testing_support::ScratchFolder folder;
  const std::string path = folder.path() + "/events.jsonl";
  {
    EventLog log(path);
    struct Silent : Sound {
      void mciSend(const Text&) override {}
      void playWave(const std::optional<Text>&, int) override {}
      void beep() override {}
    } silent;
    LoggingSound sound(silent, log);
    sound.mciSend(u"OPEN a b ALIAS BGM");
    // The literal is split because a hex escape takes every hex digit that follows: "\x122y" would
    // be the character 0x122 and a "y". Split, it is 0x12, "2", "y", and only the control
    // character is escaped in the log.
    sound.playWave(Text(u"x\x12"
                        u"2y"),
                   1);
    // Without a path the log line has no path key at all, and the stop flag appears there as 5.
    sound.playWave(std::nullopt, Sound::kWaveStop);
    sound.beep();
  }
  EXPECT_EQ(contentOf(path),
            "{\"event\":\"mci\",\"command\":\"OPEN a b ALIAS BGM\"}\n"
            "{\"event\":\"wave\",\"flags\":1,\"path\":\"x\\u00122y\"}\n"
            "{\"event\":\"wave\",\"flags\":5}\n"
            "{\"event\":\"beep\"}\n");
}

// Windows that keep what they are asked to carry out; a move to the far left is refused.
struct KeptWindows : testing::FakeWindows {
  // Windows are recorded by their enum value: 1 is the stage, 2 the picture window and 3 the text
  // window.
  static std::string name(WindowId window) { return std::to_string(static_cast<int>(window)); }
  void show(WindowId window) override { calls.push_back("show " + name(window)); }
  void hide(WindowId window) override { calls.push_back("hide " + name(window)); }
  void setWindowState(WindowId window, WindowState) override {
    calls.push_back("state " + name(window));
  }
  void moveTwips(WindowId window, double left, double top) override {
    // Thrown before the call is recorded, so a refused move leaves no entry in calls.
    if (left < -1e6) throw Failure{failure::kOverflow};
    calls.push_back("move " + name(window) + " " + std::to_string(static_cast<int>(left)) + " " +
                    std::to_string(static_cast<int>(top)));
  }
  // These sizes settle where centring lands. At 15 twips a pixel the screen is 15360 x 11520, so
  // left is (15360 - 3000) / 2 = 6180 and top is (11520 - 1000) / 2 = 5260.
  double outerWidthTwips(WindowId) override { return 3000; }
  double outerHeightTwips(WindowId) override { return 1000; }
  void setStageBackColour(Rgb) override { calls.push_back("back colour"); }
  void setStageTextColour(Rgb) override { calls.push_back("text colour"); }
  void setLabelText(const Text&) override { calls.push_back("label"); }
  void clearPictureArea() override { calls.push_back("clear area"); }
};

TEST(EventLog, LogsEachWindowRequestAsItIsMadeAndCarriesItOut) {
  testing_support::ScratchFolder folder;
  const std::string path = folder / "events.jsonl";
  KeptWindows inner;
  {
    EventLog log(path);
    LoggingWindows windows(inner, log);
    windows.show(WindowId::TextWindow);
    windows.hide(WindowId::Picture);
    windows.moveTwips(WindowId::Stage, 150, 300);
    windows.setStageBackColour({});
    windows.setStageTextColour({});
    windows.clearPictureArea();
    // Centring is one request, carried out by the move to the middle of the 1024 x 768
    // screen.
    windows.centreOnScreen(WindowId::Picture);
    // Refused by the device, and logged all the same.
    EXPECT_THROW(windows.moveTwips(WindowId::TextWindow, -2e6, 0), Failure);
    // Not window requests: carried out without a line.
    windows.setWindowState(WindowId::Stage, WindowState::Normal);
    windows.setLabelText(u"x");
    windows.destroy(WindowId::Stage);
    windows.clearAllSlots();
  }
  // The refused move is missing here but present in the log, which shows that a request is logged
  // before it is carried out. Centring arrives as a plain move.
  EXPECT_EQ(inner.calls,
            (std::vector<std::string>{"show 3", "hide 2", "move 1 150 300", "back colour",
                                      "text colour", "clear area", "move 2 6180 5260", "state 1",
                                      "label", "destroy 1", "clear slots"}));
  // Both colour requests read the same in the log, and centring gives one "centre" line with no
  // "move" line beside it.
  EXPECT_EQ(contentOf(path),
            "{\"event\":\"window\",\"window\":\"text\",\"request\":\"show\"}\n"
            "{\"event\":\"window\",\"window\":\"picture\",\"request\":\"hide\"}\n"
            "{\"event\":\"window\",\"window\":\"stage\",\"request\":\"move\"}\n"
            "{\"event\":\"window\",\"window\":\"stage\",\"request\":\"colour\"}\n"
            "{\"event\":\"window\",\"window\":\"stage\",\"request\":\"colour\"}\n"
            "{\"event\":\"window\",\"window\":\"picture\",\"request\":\"clear\"}\n"
            "{\"event\":\"window\",\"window\":\"picture\",\"request\":\"centre\"}\n"
            "{\"event\":\"window\",\"window\":\"text\",\"request\":\"move\"}\n");
}

TEST(RandomGenerator, StartsWithTheSameSequenceAndReseedsFromTheTimer) {
  RandomGenerator first;
  RandomGenerator second;
  for (int i = 0; i < 100; ++i) {
    // Each call to next() moves the generator on, so the value is kept for the three checks and
    // both generators stay in step.
    const float value = first.next();
    EXPECT_EQ(value, second.next());
    EXPECT_GE(value, 0.0f);
    // One itself must stay out: a value scaled by 6 and cut to a whole number has to stay within 0
    // to 5.
    EXPECT_LT(value, 1.0f);
  }
  RandomGenerator reseeded;
  // A fixed number stands in for the timer, so the comparison comes out the same on every run.
  reseeded.reseed(43210.5f);
  RandomGenerator fresh;
  EXPECT_NE(reseeded.next(), fresh.next());
}

}  // namespace
}  // namespace wendro
