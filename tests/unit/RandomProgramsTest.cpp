// Programs made of random pieces of the language: whatever they hold, a run
// ends, and it ends with the run state empty.
#include <gtest/gtest.h>

#include <random>

#include "engine/Messages.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

// Many pieces are left open, such as msg( or %:, so that joining them gives unfinished calls,
// blocks and expansions as well as whole ones. The line end is listed three times among 71 pieces
// to make programs of several lines likelier. The literal for \x12 followed by 0 is split because
// the 0 would otherwise be read as part of the hex escape.
const Text kPieces[] = {
    u"a=",
    u"b",
    u"$a",
    u"$b",
    u"$$",
    u"%%",
    u"%(",
    u"%)",
    u"%,",
    u"%r",
    u"%n",
    u"%m",
    u"%i",
    u"(",
    u")",
    u",",
    u"=",
    u"+",
    u"-",
    u"*",
    u"/",
    u"<",
    u">",
    u"1",
    u"0",
    u"-1",
    u"32767",
    u"40000",
    u"2.5",
    u"abc",
    u" ",
    u"\r\n",
    u"\r\n",
    u"\r\n",
    u"if/(",
    u"/elseif(",
    u"/elseall",
    u"/endif",
    u"go/(i=1,3,1)",
    u"go/(",
    u"/back",
    u"msg(",
    u"inputbox(",
    u"ynbox(",
    u"readfile(",
    u"strlen(",
    u"random(",
    u"cmper(",
    u"erase",
    u"bell",
    u"/*",
    u"*/",
    u"|",
    u"## ",
    u"##",
    u"sub_",
    u"{",
    u"}",
    u"%:",
    u":%",
    u"x",
    u"\x12",
    u"\x12"
    u"0",
    u"day(",
    u"timer(",
    u"/end",
    u"/bp",
    u"!reboot",
    u"change(",
    u"日本",
    u"\uFFFD",
};

TEST(RandomPrograms, EveryRunEndsWithTheRunStateEmpty) {
  // The seed is fixed and the standard defines the output of mt19937, so each test run makes the
  // same programs. Another piece, or one more call of random(), changes the programs that follow.
  std::mt19937 random(20261220);
  for (int round = 0; round < 1000; ++round) {
    FakeHost fake;
    fake.files.files[u"data.txt"] = u"1,\"a,b\",3\r\n";
    // The middle value is the largest float below 1, the upper edge of the range.
    fake.clock.randoms = {0.5f, 0.99999994f, 0.1f};
    PlainFrontend frontend;
    Engine engine = makeEngine(fake.host, frontend);
    // Gives 0, 1 or 2, the modes in which a failure is shown, ignored or stops the run.
    engine.state().ErrorMode = static_cast<std::int16_t>(random() % 3);
    engine.state().CommandLineText = u"%m$a";
    Text program;
    const int pieces = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < pieces; ++i) program += kPieces[random() % std::size(kPieces)];
    engine.StartRun(program);
    const RunState& s = engine.state();
    ASSERT_EQ(engine.phase(), RunPhase::Idle) << toUtf8(program);
    ASSERT_EQ(s.StopFlag, kFalse) << toUtf8(program);
    ASSERT_EQ(s.IfState, kIfNone) << toUtf8(program);
    ASSERT_FALSE(s.loopOpen()) << toUtf8(program);
    for (int slot = 1; slot <= kVariableCount; ++slot) ASSERT_TRUE(s.Variables[slot].empty());
    for (int slot = 1; slot <= kSubroutineSlots; ++slot) ASSERT_TRUE(s.SubNames[slot].empty());
    // EndRun makes this sound request last, so finding it at the back shows that the run went
    // through EndRun.
    ASSERT_EQ(fake.sound.requests.back(), u"wave 5") << toUtf8(program);
  }
}

}  // namespace
}  // namespace wendro::testing
