// Engine text to Qt strings and back: both are UTF-16, so nothing is lost.
#pragma once

#include <QString>

#include "core/Text.h"

namespace wendro {

inline QString toQString(TextView text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline Text fromQString(const QString& text) {
  return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

}  // namespace wendro
