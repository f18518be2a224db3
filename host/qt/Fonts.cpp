// The fonts that programs name, resolved to a Japanese font on this platform.
#include "host/qt/Fonts.h"

#include <QFont>

namespace wendro {

void registerFontSubstitutions() {
  static const bool registered = [] {
    // fontconfig resolves these to a Latin-only font, so Japanese text would
    // lose its fixed-pitch look.
    for (const char* name : {"ＭＳ ゴシック", "MS Gothic", "System"}) {
      QFont::insertSubstitution(QString::fromUtf8(name), QStringLiteral("IPAGothic"));
    }
    // The proportional gothic of the splash and the version window.
    for (const char* name : {"ＭＳ Ｐゴシック", "MS PGothic"}) {
      QFont::insertSubstitution(QString::fromUtf8(name), QStringLiteral("IPAPGothic"));
    }
    return true;
  }();
  (void)registered;
}

}  // namespace wendro
