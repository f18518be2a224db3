// What a built program's folder holds when `wendro build --bundle` made it: the libraries of
// its parts and the files those libraries read, so that it runs where they are not installed.
#pragma once

#include <string>

namespace wendro::bundled {

// The libraries, where the parts' own search path looks for them first.
inline constexpr const char* kLibraries = "lib";
// The toolkit's platform plug-ins and translations, which qt.conf names.
inline constexpr const char* kQtConf = "qt.conf";
inline constexpr const char* kQtPlugins = "plugins";
// The libraries of lib/ that the plug-ins need beyond those of the windowed part, by soname,
// one a line, each after those it needs. The toolkit opens a plug-in by its path, and the
// loader then looks for its libraries on the machine only: the windowed part loads these
// first, in that order, through its own search path.
inline constexpr const char* kPluginLibraries = "plugins/libraries";
inline constexpr const char* kQtTranslations = "translations";
// The Japanese font with a fontconfig file that names its folder.
inline constexpr const char* kFonts = "fonts";
inline constexpr const char* kFontConfig = "fonts/fonts.conf";
// The General MIDI soundfont that music is rendered with.
inline constexpr const char* kSoundFont = "sounds/TimGM6mb.sf2";
// The copyright files of everything bundled, one for each package it came from.
inline constexpr const char* kCopyrights = "copyright";

}  // namespace wendro::bundled

namespace wendro {

// The soundfont that music is rendered with where no other is named, as Debian installs it.
inline constexpr const char* kSystemSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Points fontconfig (FONTCONFIG_FILE) and the sound part (WENDRO_SOUNDFONT) at the files of
// [folder], where it has them and the environment names none of its own.
void useBundledFiles(const std::string& folder);

}  // namespace wendro
