// Reading media control command strings and carrying them out on one piece.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/sdl/MciCommand.h"

namespace wendro {
namespace {

struct ParseCase {
  const char16_t* command;
  std::optional<MciCommand> expected;
};

const ParseCase kParseCases[] = {
    // The four requests of the sound statements.
    {u"OPEN a.mid ALIAS BGM", MciCommand{MciVerb::Open, u"bgm", u"a.mid"}},
    {u"SEEK BGM TO START", MciCommand{MciVerb::SeekToStart, u"bgm", u""}},
    {u"PLAY BGM", MciCommand{MciVerb::Play, u"bgm", u""}},
    {u"CLOSE BGM", MciCommand{MciVerb::Close, u"bgm", u""}},
    // Keywords and aliases in any letter case; the path keeps its case.
    {u"open Music\\A.MID alias Bgm", MciCommand{MciVerb::Open, u"bgm", u"Music\\A.MID"}},
    {u"Seek bgm To Start", MciCommand{MciVerb::SeekToStart, u"bgm", u""}},
    {u"play bgm", MciCommand{MciVerb::Play, u"bgm", u""}},
    {u"cLoSe BgM", MciCommand{MciVerb::Close, u"bgm", u""}},
    // A device type, before or after the alias.
    {u"OPEN x.mid TYPE sequencer ALIAS BGM", MciCommand{MciVerb::Open, u"bgm", u"x.mid"}},
    {u"OPEN x.mid ALIAS BGM type Sequencer", MciCommand{MciVerb::Open, u"bgm", u"x.mid"}},
    // Extra blanks between words do not make words.
    {u"  PLAY   BGM ", MciCommand{MciVerb::Play, u"bgm", u""}},
    // A quoted path may hold blanks.
    {u"OPEN \"C:\\My Music\\a.mid\" ALIAS BGM",
     MciCommand{MciVerb::Open, u"bgm", u"C:\\My Music\\a.mid"}},
    // An unquoted path with a blank leaves a word that fits nowhere.
    {u"OPEN C:\\My Music\\a.mid ALIAS BGM", std::nullopt},
    {u"OPEN my alias.mid ALIAS BGM", std::nullopt},
    // Quotes that do not close, or run into the next word.
    {u"OPEN \"a.mid ALIAS BGM", std::nullopt},
    {u"OPEN \"a\".mid ALIAS BGM", std::nullopt},
    // The empty path of playmidi(): the alias keyword becomes the path.
    {u"OPEN  ALIAS BGM", std::nullopt},
    // An open without an alias, or with a keyword twice.
    {u"OPEN a.mid", std::nullopt},
    {u"OPEN a.mid TYPE sequencer", std::nullopt},
    {u"OPEN a.mid ALIAS BGM ALIAS X", std::nullopt},
    {u"OPEN a.mid ALIAS", std::nullopt},
    // Words missing or left over.
    {u"SEEK BGM TO END", std::nullopt},
    {u"SEEK BGM", std::nullopt},
    {u"PLAY", std::nullopt},
    {u"PLAY BGM FROM 0", std::nullopt},
    {u"CLOSE BGM NOW", std::nullopt},
    // Commands this device does not know, and nothing at all.
    {u"PAUSE BGM", std::nullopt},
    {u"STATUS BGM MODE", std::nullopt},
    {u"", std::nullopt},
    {u"   ", std::nullopt},
};

// Names a case by its command, with only letters, digits and dots kept.
void PrintTo(const ParseCase& c, std::ostream* out) {
  std::string name;
  for (const char16_t* at = c.command; *at; ++at) {
    const bool plain = (*at >= u'a' && *at <= u'z') || (*at >= u'A' && *at <= u'Z') ||
                       (*at >= u'0' && *at <= u'9') || *at == u'.';
    name += plain ? static_cast<char>(*at) : '_';
  }
  *out << (name.empty() ? "empty" : name);
}

class MciParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(MciParseTest, ReadsTheWords) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(parseMciCommand(c.command), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, MciParseTest, testing::ValuesIn(kParseCases));

// Records what the interpreter asks of the player.
class RecordingPlayer : public MusicPlayer {
 public:
  std::vector<std::u16string> calls;
  bool load(const Text& path) override {
    calls.push_back(u"load " + path);
    return path == u"a.mid" || path == u"b.mid";
  }
  void playFromStart() override { calls.push_back(u"play"); }
  void stop() override { calls.push_back(u"stop"); }
  void unload() override { calls.push_back(u"unload"); }
};

struct SessionCase {
  const char* name;
  std::vector<const char16_t*> commands;
  std::vector<std::u16string> expected;
};

const SessionCase kSessions[] = {
    {"PlaymidiOpensRewindsAndPlays",
     {u"OPEN a.mid ALIAS BGM", u"SEEK BGM TO START", u"PLAY BGM"},
     {u"load a.mid", u"stop", u"play"}},
    {"SecondOpenFailsAndRestartsTheFirst",
     {u"OPEN a.mid ALIAS BGM", u"SEEK BGM TO START", u"PLAY BGM", u"OPEN b.mid ALIAS BGM",
      u"SEEK BGM TO START", u"PLAY BGM"},
     {u"load a.mid", u"stop", u"play", u"stop", u"play"}},
    {"CloseFreesTheAlias",
     {u"OPEN a.mid ALIAS BGM", u"PLAY BGM", u"CLOSE BGM", u"OPEN b.mid ALIAS BGM", u"PLAY BGM"},
     {u"load a.mid", u"play", u"unload", u"load b.mid", u"play"}},
    {"UnplayableFileLeavesTheAliasFree",
     {u"OPEN missing.mid ALIAS BGM", u"SEEK BGM TO START", u"PLAY BGM", u"CLOSE BGM",
      u"OPEN a.mid ALIAS BGM"},
     {u"load missing.mid", u"load a.mid"}},
    {"PathWithBlankOpensNothing",
     {u"OPEN C:\\My Music\\a.mid ALIAS BGM", u"SEEK BGM TO START", u"PLAY BGM"},
     {}},
    {"CloseWithNothingOpen", {u"CLOSE BGM", u"CLOSE BGM"}, {}},
    {"PlayWithoutRewindAfterPlayingDoesNothing",
     {u"OPEN a.mid ALIAS BGM", u"PLAY BGM", u"PLAY BGM"},
     {u"load a.mid", u"play"}},
    {"OtherAliasIsNotTheOpenPiece",
     {u"OPEN a.mid ALIAS BGM", u"PLAY OTHER", u"CLOSE OTHER", u"OPEN b.mid ALIAS OTHER"},
     {u"load a.mid"}},
    {"AliasMatchesInAnyCase",
     {u"open a.mid alias bgm", u"Seek Bgm to start", u"play BGM", u"close bGm"},
     {u"load a.mid", u"stop", u"play", u"unload"}},
    {"UnknownCommandsAreIgnored",
     {u"OPEN a.mid ALIAS BGM", u"PAUSE BGM", u"STATUS BGM MODE", u"PLAY BGM"},
     {u"load a.mid", u"play"}},
};

class MciSessionTest : public testing::TestWithParam<SessionCase> {};

TEST_P(MciSessionTest, DrivesThePlayer) {
  RecordingPlayer player;
  MciInterpreter interpreter(player);
  for (const char16_t* command : GetParam().commands) interpreter.send(command);
  EXPECT_EQ(player.calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sessions, MciSessionTest, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<SessionCase>& session) {
                           return std::string(session.param.name);
                         });

}  // namespace
}  // namespace wendro
