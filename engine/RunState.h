// The run state: every piece of engine state, under the system's own names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Text.h"
#include "engine/LineView.h"
#include "engine/Variable.h"

namespace wendro {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// IfState values.
enum IfStateValue : std::int16_t {
  kIfNone = 0,       // no block open
  kIfSearching = 1,  // no condition has held yet: lines are skipped
  kIfTaking = 2,     // the current branch runs
  kIfDone = 3,       // a branch has run: the rest of the block is skipped
};

inline constexpr int kVariableCount = 26;
inline constexpr int kLoopBufferSize = 50;
inline constexpr int kSubroutineSlots = 40;
inline constexpr int kScratchSize = 5;
// The most lines a program store may have: LineNo is a 16-bit number.
inline constexpr size_t kMaximumStoreLines = 32767;

// The longest a line may be, in characters: a line that grows past it while
// it is expanded, and a line or an item of a data file longer than it, fail
// with 7, so that no input takes memory without bound.
inline constexpr size_t kMaximumLineLength = 1 << 20;

// All state of a run. One instance, owned by the engine; entries that the
// system numbers from 1 are stored with an unused element 0 so that the
// indices read as the system's.
struct RunState {
  // Run control.
  std::int16_t StopFlag = kFalse;  // True ends the run after the current line
  Text WorkLine;                   // the text being worked on
  LineView SourceLine;             // the store line handed to ExecuteLine, where it is kept
  LineView CaseLine;               // the expanded line in its written case, where it is kept
  std::vector<Text> LineTable;     // the final program store; entry 0 unused
  std::int16_t LineCount = 0;      // entries in LineTable
  std::int16_t LineNo = 0;         // the line being executed, 1-based

  // Parse scratch shared by the handlers.
  std::array<Text, kScratchSize + 1> ParamText;             // 1..5
  std::array<std::int16_t, kScratchSize + 1> ScratchPos{};  // 1..5

  // Error reporting.
  std::int16_t ErrorMode = 2;  // 0 show and go on, 1 ignore, 2 show and stop
  Text CommandLabel;           // label of the failing command

  // Variables a..z in slots 1..26.
  std::array<Variable, kVariableCount + 1> Variables;

  // The %r range.
  std::int16_t RandomBase = 1;
  std::int16_t RandomSpan = 32767;

  // Conditional block.
  std::int16_t IfState = kIfNone;

  // Counted loop.
  std::int16_t LoopVar = 0;    // slot of the loop variable; 0 when no loop is open
  std::int16_t LoopStart = 0;  // first counter value
  std::int16_t LoopEnd = 0;    // last counter value allowed
  std::int16_t LoopStep = 0;   // added after each pass
  std::array<Text, kLoopBufferSize + 1> LoopBuffer;  // body lines as stored, 1..50
  std::int16_t LoopCount = 0;    // body lines, counted when the loop starts running
  std::int16_t LoopCounter = 0;  // current counter value
  std::int16_t LoopLineNo = 0;   // body line being executed

  // Subroutines recorded by the preprocessor, 1..40.
  std::array<Text, kSubroutineSlots + 1> SubNames;
  std::array<Text, kSubroutineSlots + 1> SubBodies;

  // The window last clicked: 0 none, 1 stage, 2 picture window, 3 text window.
  std::int16_t ClickedWindow = 0;

  // The text that %m stands for.
  Text CommandLineText;

  // True while a go/ loop is being collected or run.
  bool loopOpen() const { return LoopVar != 0 || LoopStart != 0 || LoopEnd != 0 || LoopStep != 0; }
};

}  // namespace wendro
