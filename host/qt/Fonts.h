// The fonts that programs name, resolved to a Japanese font on this platform.
#pragma once

namespace wendro {

// Maps the Windows font names of the system ("System" and its Japanese
// fixed-pitch gothic) to the installed Japanese font. Safe to call often: it
// registers once.
void registerFontSubstitutions();

}  // namespace wendro
