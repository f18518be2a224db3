// Pictures read from files, in the formats that Qt's image readers know
// (BMP, PNG, JPEG, GIF and the others of the installed plug-ins).
#include "host/qt/PictureFile.h"

#include <unistd.h>

#include <QFile>
#include <QImageReader>

#include "core/Failure.h"
#include "host/posix/Paths.h"
#include "host/posix/RegularFile.h"

namespace wendro {

QImage decodePicture(QIODevice& device) {
  QImageReader reader(&device);
  // A picture keeps its own size, whatever its file says of its resolution.
  reader.setAutoTransform(false);
  QImage picture = reader.read();
  if (picture.isNull()) throw Failure{failure::kInvalidPicture};
  return picture;
}

QImage readPictureFile(const Text& path) {
  const int fd = openRegularFile(nativePath(path));
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    close(fd);
    throw Failure{failure::kPathFileAccess};
  }
  return decodePicture(file);
}

}  // namespace wendro
