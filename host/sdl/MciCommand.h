// Media control command strings: how they are read, and the interpreter that
// drives the one music piece they name by its alias.
#pragma once

#include <optional>

#include "core/Text.h"

namespace wendro {

enum class MciVerb { Open, SeekToStart, Play, Close };

// A command string that fits the grammar of this device.
struct MciCommand {
  MciVerb verb = MciVerb::Close;
  Text alias;    // the alias the command names, lower case
  Text element;  // open only: the file path, without its quotes
  friend bool operator==(const MciCommand&, const MciCommand&) = default;
};

// Reads [command] as the platform does: words split at blanks, a word in
// double quotes may hold blanks, keywords in any letter case. The commands
// known here are
//   OPEN <element> [TYPE <type>] [ALIAS <alias>]   (the alias is required)
//   SEEK <alias> TO START
//   PLAY <alias>
//   CLOSE <alias>
// Anything else, or words that do not fit (an unquoted path with a blank),
// gives nothing.
std::optional<MciCommand> parseMciCommand(TextView command);

// What the interpreter needs of a music player.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Loads the piece at [path] (as the program wrote it) without playing it;
  // false when it cannot be played.
  virtual bool load(const Text& path) = 0;
  // Plays the loaded piece once from its beginning, in the background.
  virtual void playFromStart() = 0;
  // Stops playing; the piece stays loaded.
  virtual void stop() = 0;
  // Stops and forgets the piece.
  virtual void unload() = 0;
};

// Carries out command strings on one music piece. Nothing is ever reported:
// a command that does not parse or does not fit the state is ignored, as the
// callers never look at the result.
class MciInterpreter {
 public:
  explicit MciInterpreter(MusicPlayer& player) : m_player(player) {}

  void send(TextView command);

 private:
  MusicPlayer& m_player;
  std::optional<Text> m_alias;  // the alias of the open piece
  bool m_atStart = false;       // the open piece is at its beginning, not yet played
};

}  // namespace wendro
