// Pictures read from files, in the formats that Qt's image readers know
// (BMP, PNG, JPEG, GIF and the others of the installed plug-ins).
#include "host/qt/PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <filesystem>
#include <system_error>

#include "host/Failure.h"
#include "host/posix/Paths.h"

namespace wendro {
namespace {

namespace fs = std::filesystem;

// Tells a missing file in an existing folder (53) from a missing folder (76).
[[noreturn]] void throwMissing(const fs::path& file) {
  std::error_code error;
  const fs::path folder = file.parent_path();
  const bool folderExists = folder.empty() || fs::is_directory(folder, error);
  throw Failure{folderExists ? failure::kFileNotFound : failure::kPathNotFound};
}

}  // namespace

QImage readPictureFile(const Text& path) {
  const fs::path native(nativePath(path));
  std::error_code error;
  const fs::file_status status = fs::status(native, error);
  if (!fs::exists(status)) throwMissing(native);
  if (fs::is_directory(status)) throw Failure{failure::kPathFileAccess};
  QFile file(QString::fromStdString(native.string()));
  if (!file.open(QIODevice::ReadOnly)) throw Failure{failure::kPathFileAccess};
  QImageReader reader(&file);
  // A picture keeps its own size, whatever its file says of its resolution.
  reader.setAutoTransform(false);
  QImage picture = reader.read();
  if (picture.isNull()) throw Failure{failure::kInvalidPicture};
  return picture;
}

}  // namespace wendro
