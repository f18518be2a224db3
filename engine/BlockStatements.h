// The conditional block: if/, /elseif, /elseall and /endif over IfState.
#pragma once

namespace wendro {

class Engine;

// The block markers, run by the dispatcher's gates before the command table.
void elseifStatement(Engine& engine);
void elseallStatement(Engine& engine);
void endifStatement(Engine& engine);

}  // namespace wendro
