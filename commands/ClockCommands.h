// The clock statements (year, month, day, hour, minute, second) and timer.
#pragma once

namespace wendro {

class Engine;

void installClockCommands(Engine& engine);

}  // namespace wendro
