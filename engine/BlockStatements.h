// The conditional block: if/, /elseif, /elseall and /endif over IfState.
#pragma once

#include "engine/Engine.h"
#include "engine/Keyword.h"

namespace wendro {

struct PreparedCondition;

// Shows the message of a block marker met while no block is open.
void showMissingIf(Engine& engine, Keyword marker);

// The block markers, run by the dispatcher's gates before the command table. /elseif
// evaluates [condition] when its line has one prepared, else the condition in its text.
void elseifStatement(Engine& engine, const PreparedCondition* condition);

inline void elseallStatement(Engine& engine) {
  RunState& s = engine.state();
  if (s.IfState == kIfNone) showMissingIf(engine, Keyword::Elseall);
  s.IfState = s.IfState == kIfTaking ? kIfDone : kIfTaking;
}

inline void endifStatement(Engine& engine) {
  RunState& s = engine.state();
  if (s.IfState == kIfNone) showMissingIf(engine, Keyword::Endif);
  s.IfState = kIfNone;
}

}  // namespace wendro
