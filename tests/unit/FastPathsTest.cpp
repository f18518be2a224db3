// The fast paths against the text paths: random programs over numbers at the edges, run with
// the engine's fast paths on and off (EnginePolicy::fastPaths) in the editor's engine and,
// built, in the stand-alone runtime's, must show the same boxes, make the same requests and
// leave the same variables, statement by statement.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "unit/BuiltProgram.h"

namespace wendro::testing {
namespace {

// Values: numbers at the edges of 16 bits, halves, blanks, exponents, hexadecimal and octal,
// signs, texts that read as 0, and texts that bring in keywords, separators, escapes and
// special tokens.
// clang-format off
const Text kValues[] = {
    u"0", u"1", u"-1", u"5", u" 5", u"5 ", u" 6", u"32767", u"-32768", u"32768", u"-32769",
    u"32766", u"-32767", u"2.5", u"3.5", u"-2.5", u"0.5", u"-0.5", u"1.5", u"1e3", u"1E3",
    u"1d2", u"&H10", u"&h7fff", u"&O17", u"1 2", u" ", u"", u"-", u"--1", u".", u"5.", u"abc",
    u"ABC", u"x y", u"100", u"101", u"99.5", u"-0", u"007", u"99999", u"1.5.2", u"1,2", u"(1)",
    u"a=b", u"msg", u"/endif", u"/elseall", u"%r", u"%n", u"%%", u"%(", u"%)", u"%,", u"$$",
    u"$$a", u"\x12" u"2", u"1 2 3", u"4-3", u"12345678901", u"0=0", u"5)", u"=", u">",
};
// clang-format on

// References, among them one in capitals (no reference) and one to a variable never set.
const Text kReferences[] = {u"$a", u"$b", u"$c", u"$d", u"$e", u"$i", u"$A", u"$z"};

const Text kNames[] = {u"a",  u"b",   u"c",  u"d", u"e", u"i",  u"A",   u"B",
                       u"ab", u"a b", u" a", u"1", u"",  u"$a", u"x$a", u"a $b"};

// Small numbers, so that conditions often compare equal values.
const Text kSmall[] = {u"0", u"1", u"2", u"3", u"-1", u"-2", u" 2", u"2 ", u"2.5", u"1.5"};

class ProgramMaker {
 public:
  explicit ProgramMaker(unsigned seed) : m_random(seed) {}

  // A few variables set, then statements of every kind, most of them in the body of a go/
  // loop, where lines run through what is prepared of them.
  Text program() {
    Text program;
    for (int i = pick(5); i > 0; --i) {
      program += letter() + u"=" + (pick(2) == 0 ? from(kSmall) : from(kValues)) + u"\r\n";
    }
    const bool loop = pick(4) != 0;
    if (loop) program += u"go/(k=1," + Text(1, static_cast<char16_t>(u'2' + pick(3))) + u",1)\r\n";
    for (int i = 1 + pick(30); i > 0; --i) program += line() + u"\r\n";
    if (loop) program += u"/back\r\n";
    return program;
  }

  int pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }

 private:
  template <size_t N>
  const Text& from(const Text (&texts)[N]) {
    return texts[pick(static_cast<int>(N))];
  }

  Text letter() { return Text(1, static_cast<char16_t>(u'a' + pick(5))); }
  Text name() { return pick(4) == 0 ? from(kNames) : letter(); }

  Text operand() {
    switch (pick(8)) {
      case 0:
      case 1:
        return from(kValues);
      case 2:
      case 3:
        return from(kSmall);
      case 4:
      case 5:
        return u"$" + letter();
      case 6:
        return from(kReferences) + from(kValues);
      default:
        return from(kValues) + from(kReferences);
    }
  }

  Text condition() {
    static const Text kOperators[] = {u"=", u">", u"<", u"=", u">", u"<", u">=", u""};
    Text text = u"(" + operand() + from(kOperators) + operand();
    if (pick(12) != 0) text += u")";
    return text;
  }

  Text loop() {
    static const Text kBounds[] = {
        u"i=1,3,1",         u"i=3,1,-1",           u"i=1,4,2",  u"i=5,5,1",  u"i=-3,-1,1",
        u"j=32765,32767,1", u"j=-32766,-32768,-1", u"i=1,0,1",  u"i=1,10,0", u"i=1,10",
        u"I=1,3,1",         u"i=$a,3,1",           u"i=1,$b,1", u"i=2.5,4,1"};
    return u"go/(" + from(kBounds) + u")";
  }

  Text line() {
    static const Text kOperators[] = {u"+", u"-", u"*", u"/"};
    static const Text kPlain[] = {u"/elseall", u"/endif", u"/back",       u"/back",
                                  u"erase",    u"bell",   u"random(1,6)", u"random(-5,5)",
                                  u"/ELSEALL", u"x/endif"};
    switch (pick(24)) {
      case 0:
      case 1:
      case 2:
        return name() + u"=" + operand();
      case 3:
      case 4:
      case 5:
        return name() + from(kOperators) + operand();
      case 6:
        return name() + from(kOperators) + operand() + u";" + operand();
      case 7:
      case 8:
      case 9:
        return (pick(8) == 0 ? u"IF/" : u"if/") + condition();
      case 10:
        return u"/elseif" + condition();
      case 11:
      case 12:
        return from(kPlain);
      case 13:
      case 14:
        return loop();
      case 15:
      case 16:
        return u"msg([$a][$b][$c][$d][$e][$i][$j][$k],t)";
      case 17:
        return u"strlen(" + name() + u"," + operand() + u")";
      case 18:
        return u"cmper(" + name() + u"," + operand() + u"," + operand() + u")";
      case 19:
        return operand();
      case 20:
        return u"x" + operand() + from(kOperators) + operand();
      case 21:
        return u"msg(" + operand() + u"," + operand() + u")";
      case 22:
        return letter() + u"=" + operand() + operand();
      default:
        return pick(20) == 0 ? u"/end" : letter() + from(kOperators) + from(kSmall);
    }
  }

  std::mt19937 m_random;
};

// Everything a run showed and asked for, and what it left.
struct Outcome {
  std::vector<Text> seen;
  bool operator==(const Outcome&) const = default;
};

// Records the variables at every refresh of the status window, and as the run ends. The window
// is switched on and off by the boxes shown (it changes only while a box is open).
class WatchingFrontend : public PlainFrontend {
 public:
  WatchingFrontend(FakeDialogs& dialogs, Outcome& outcome, bool watch)
      : m_dialogs(dialogs), m_outcome(outcome), m_watch(watch) {}

  // Sets the status window as the boxes shown so far have switched it.
  void switchStatus() {
    engine->setRunOptions({.statusWindow = m_watch && m_dialogs.boxes.size() % 3 != 1});
  }
  void refreshStatus() override { snapshot(u"status"); }
  void runEnding() override { snapshot(u"end"); }

  Engine* engine = nullptr;

 private:
  void snapshot(TextView when) {
    const RunState& s = engine->state();
    Text shot(when);
    shot += u" line " + ascii(std::to_string(s.LineNo)) + u" if " +
            ascii(std::to_string(s.IfState)) + u" loop " + ascii(std::to_string(s.LoopLineNo));
    for (int slot = 1; slot <= kVariableCount; ++slot) shot += u"|" + s.Variables[slot].text();
    m_outcome.seen.push_back(shot);
  }

  FakeDialogs& m_dialogs;
  Outcome& m_outcome;
  bool m_watch;
};

Text buttonsOf(Buttons buttons) { return ascii(std::to_string(static_cast<int>(buttons))); }

// Runs [program] in the editor's engine, or built and run by the stand-alone runtime's engine,
// which ends the process at its first failure.
Outcome runOnce(const Text& program, bool fastPaths, bool runtime, int mode, bool watch,
                const std::deque<Answer>& answers = {},
                const std::deque<std::optional<Text>>& inputs = {}) {
  FakeHost fake;
  fake.dialogs.answers = answers;
  fake.dialogs.inputs = inputs;
  fake.clock.randoms = {0.5f, 0.99999994f, 0.1f, 0.0f, 0.75f, 0.3f};
  EndingProcesses processes;
  Host host{fake.windows, fake.dialogs, fake.sound, fake.files, processes, fake.clock};
  Outcome outcome;
  WatchingFrontend frontend(fake.dialogs, outcome, watch);
  EnginePolicy policy = runtime ? runtimePolicy() : EnginePolicy();
  policy.fastPaths = fastPaths;
  Engine engine = makeEngine(host, frontend, policy);
  frontend.engine = &engine;
  frontend.switchStatus();
  fake.dialogs.whileOpen = [&frontend] { frontend.switchStatus(); };
  engine.state().ErrorMode = static_cast<std::int16_t>(runtime ? 2 : mode);
  try {
    if (runtime) {
      engine.RunStore(program);
    } else {
      engine.StartRun(program);
    }
  } catch (const ProcessEnded& ended) {
    outcome.seen.push_back(u"ended " + ascii(std::to_string(ended.status)));
  }
  for (const Box& box : fake.dialogs.boxes) {
    outcome.seen.push_back(u"box " + box.title + u"|" + box.text + u"|" + buttonsOf(box.buttons));
  }
  for (const Text& request : fake.sound.requests) outcome.seen.push_back(request);
  for (const std::string& call : fake.windows.calls) outcome.seen.push_back(ascii(call));
  for (const int flags : processes.power)
    outcome.seen.push_back(u"power " + ascii(std::to_string(flags)));
  outcome.seen.push_back(u"statements " + ascii(std::to_string(engine.statementsExecuted())) +
                         u" outcome " +
                         ascii(std::to_string(static_cast<int>(engine.lastOutcome()))) +
                         u" reseeds " + ascii(std::to_string(fake.clock.reseeds)) +
                         u" randoms left " + ascii(std::to_string(fake.clock.randoms.size())));
  return outcome;
}

// [program] as a built program runs it, when the builder accepts it.
std::optional<Text> built(const Text& program) {
  FakeFiles files;
  FakeDialogs dialogs;
  if (!EncodeProgram(program, files, dialogs)) return std::nullopt;
  const Text store = files.store();
  return DecodeProgram(store.substr(0, store.size() - 2));
}

TEST(FastPaths, RandomProgramsRunAsTheirTextsDo) {
  ProgramMaker maker(20261221);
  // The programs must reach what they are made to test: variables left holding numbers, and
  // failures reported.
  int leftNumbers = 0;
  int failures = 0;
  int runtimes = 0;
  for (int round = 0; round < 4000; ++round) {
    Text program = maker.program();
    const bool runtime = maker.pick(4) == 0;
    const int mode = maker.pick(3);
    const bool watch = maker.pick(2) == 0;
    if (runtime) {
      const std::optional<Text> decoded = built(program);
      if (!decoded) continue;
      program = *decoded;
      ++runtimes;
    }
    const Outcome fast = runOnce(program, true, runtime, mode, watch);
    const Outcome text = runOnce(program, false, runtime, mode, watch);
    ASSERT_EQ(fast.seen, text.seen) << "mode " << mode << (runtime ? " runtime" : " editor")
                                    << (watch ? " watched" : "") << "\n"
                                    << toUtf8(program);
    bool failed = false;
    for (const Text& seen : fast.seen) {
      if (seen.starts_with(u"end ")) {
        leftNumbers += seen.find(u"| 1") != Text::npos || seen.find(u"|-") != Text::npos;
      }
      failed = failed || seen.find(u"命令 ： ") != Text::npos;
    }
    failures += failed;
  }
  EXPECT_GT(leftNumbers, 400);
  EXPECT_GT(failures, 1000);
  EXPECT_GT(runtimes, 800);
}

// Loops of many passes whose bodies are mostly statements that replay as steps (arithmetic,
// assignments of numbers and texts, conditions over a variable and a constant, the block
// markers), among lines that make them run the whole way: values that are not numbers, results
// beyond 16 bits, a division by zero, a missing if/, texts longer than a variable has room for,
// boxes (a /bp answered Yes stops the run, and boxes switch the status window), a go/ inside
// the body, statements of other kinds.
class ReplayMaker {
 public:
  explicit ReplayMaker(unsigned seed) : m_random(seed) {}

  Text program() {
    Text program;
    for (const char16_t variable : {u'a', u'b', u'c'}) {
      program += Text(1, variable) + u"=" + from(kStarts) + u"\r\n";
    }
    for (int loops = 1 + pick(2); loops > 0; --loops) {
      program += Text(u"go/(i=") + from(kBounds) + u")\r\n";
      for (int i = 2 + pick(12); i > 0; --i) program += line() + u"\r\n";
      program += u"/back\r\n";
    }
    return program;
  }

  int pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }

 private:
  static constexpr const char16_t* kStarts[] = {u"0",     u"1",      u"-3",  u" 5",
                                                u"32760", u"-32760", u"abc", u"",
                                                u"2.5",   u"100",    u"msg", u"/elseall"};
  static constexpr const char16_t* kBounds[] = {
      u"1,20,1", u"1,7,2", u"40,1,-3", u"-5,5,1", u"32760,32767,1", u"-32760,-32768,-1", u"1,60,1"};
  static constexpr const char16_t* kConstants[] = {u"1",  u"2",  u"-1",    u"0",  u"5",   u" 5",
                                                   u"7",  u"10", u"32767", u"-2", u"2.5", u"1.5",
                                                   u"-0", u"x",  u"3 ",    u"100"};
  // Texts assigned pass after pass: short ones, the empty text, and ones longer than a variable
  // has room for until it has held them.
  static constexpr const char16_t* kTexts[] = {
      u"x",   u"",   u"text", u"a text longer than the room of a short one",
      u"x y", u"5x", u"msg",  u"another text, longer than any before it in the body"};

  template <size_t N>
  const char16_t* from(const char16_t* const (&texts)[N]) {
    return texts[pick(static_cast<int>(N))];
  }

  Text variable() { return Text(1, u"abci"[pick(4)]); }
  Text value() { return pick(3) == 0 ? u"$" + variable() : Text(from(kConstants)); }

  Text condition() {
    static constexpr const char16_t* kOperators[] = {u">", u"<", u"="};
    const Text op = kOperators[pick(3)];
    if (pick(3) == 0) return u"(" + value() + op + u"$" + variable() + u")";
    return u"($" + variable() + op + value() + u")";
  }

  Text line() {
    static constexpr const char16_t* kOperators[] = {u"+", u"-", u"*", u"/"};
    static constexpr const char16_t* kOthers[] = {u"a=abc",
                                                  u"b=32767",
                                                  u"c=-32768",
                                                  u"a/0",
                                                  u"msg($a $b $c,t)",
                                                  u"/bp",
                                                  u"go/(j=1,2,1)",
                                                  u"strlen(c,$a)",
                                                  u"x",
                                                  u"b=$a$c",
                                                  u"if/(1>0)$a",
                                                  u"/endif$b",
                                                  u"erase",
                                                  u"a=msg",
                                                  u"c=/elseall",
                                                  u"b=/endif",
                                                  u"if/($a>2)$b",
                                                  u"/elseif($c=5)$a",
                                                  u"inputbox(a,q,t)",
                                                  u"inputbox(b,q,t)"};
    switch (pick(18)) {
      case 0:
      case 1:
      case 2:
        return variable() + kOperators[pick(4)] + value();
      case 3:
      case 4:
        return variable() + u"=" + value();
      case 16:
      case 17:
        return variable() + u"=" + from(kTexts);
      case 5:
      case 6:
        return u"if/" + condition();
      case 7:
        return u"/elseif" + condition();
      case 8:
      case 9:
        return u"/elseall";
      case 10:
      case 11:
        return u"/endif";
      case 12:
      case 13:
        return Text(kOthers[pick(std::size(kOthers))]);
      default:
        return variable() + kOperators[pick(2)] + from(kConstants);
    }
  }

  std::mt19937 m_random;
};

TEST(FastPaths, LoopBodiesReplayAsTheirLinesRun) {
  ReplayMaker maker(20250611);
  int stopped = 0;
  for (int round = 0; round < 3000; ++round) {
    Text program = maker.program();
    const bool runtime = maker.pick(5) == 0;
    const int mode = maker.pick(3);
    const bool watch = maker.pick(3) == 0;
    std::deque<Answer> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(maker.pick(3) == 0 ? Answer::Yes : Answer::No);
    // Answers that bring keywords and markers into the lines that refer to them.
    static const Text kAnswers[] = {u"msg", u"/endif", u"/elseall", u"5", u"-3", u"x"};
    std::deque<std::optional<Text>> inputs;
    for (int i = 0; i < 6; ++i) inputs.push_back(kAnswers[maker.pick(std::size(kAnswers))]);
    if (runtime) {
      const std::optional<Text> decoded = built(program);
      if (!decoded) continue;
      program = *decoded;
    }
    const Outcome fast = runOnce(program, true, runtime, mode, watch, answers, inputs);
    const Outcome text = runOnce(program, false, runtime, mode, watch, answers, inputs);
    ASSERT_EQ(fast.seen, text.seen) << "mode " << mode << (runtime ? " runtime" : " editor")
                                    << (watch ? " watched" : "") << "\n"
                                    << toUtf8(program);
    stopped += fast.seen.back().find(u"outcome 1") != Text::npos;
  }
  EXPECT_GT(stopped, 300);
}

}  // namespace
}  // namespace wendro::testing
