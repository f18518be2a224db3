// The Debian packages that a machine needs to run a built program.
#pragma once

namespace wendro {

// The libraries that the windowed and sound parts link (the toolkit's platform and picture
// plug-ins come with libqt6gui6), the Japanese font, the toolkit's Japanese translation, the
// soundfont and the opener of folder windows. A folder made with --bundle brings all of them
// but the last.
inline constexpr const char* kRuntimePackages =
    "libqt6core6 libqt6gui6 libqt6widgets6 libdbus-1-3 libsdl2-2.0-0 libsdl2-mixer-2.0-0 "
    "fonts-ipafont-gothic qt6-translations-l10n timgm6mb-soundfont xdg-utils";

}  // namespace wendro
