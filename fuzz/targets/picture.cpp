// Fuzz target: pictures decoded from any bytes by the toolkit's readers, as
// loadpic reads them.
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <cstdint>

#include "core/Failure.h"
#include "fuzz/FuzzCheck.h"
#include "host/qt/PictureFile.h"

using namespace wendro;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The image readers of the plug-ins need an application object.
  static QCoreApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  try {
    const QImage picture = decodePicture(buffer);
    FUZZ_CHECK(!picture.isNull() && picture.width() > 0 && picture.height() > 0);
  } catch (const Failure& f) {
    FUZZ_CHECK(f.number == failure::kInvalidPicture);
  }
  return 0;
}
