// The conditional block: if/, /elseif, /elseall and /endif over IfState.
#pragma once

namespace wendro {

class Engine;
struct PreparedCondition;

// The block markers, run by the dispatcher's gates before the command table. /elseif
// evaluates [condition] when its line has one prepared, else the condition in its text.
void elseifStatement(Engine& engine, const PreparedCondition* condition);
void elseallStatement(Engine& engine);
void endifStatement(Engine& engine);

}  // namespace wendro
