// Pictures read from files, in the formats that Qt's image readers know.
#pragma once

#include <QIODevice>
#include <QImage>

#include "core/Text.h"

namespace wendro {

// Reads the picture at [path] (a path as programs write it). A missing file
// throws 53, a missing folder 76, anything but a regular file (a folder, a
// device, a pipe) or an unreadable file 75, and a file that holds no picture
// the toolkit's invalid-picture failure.
QImage readPictureFile(const Text& path);

// Reads a picture from [device]; one that holds no picture throws the
// toolkit's invalid-picture failure.
QImage decodePicture(QIODevice& device);

}  // namespace wendro
