// The editor's working folder: its own folder, or ~/Wendro when it is installed.
#include "editor/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "host/qt/QtText.h"

namespace wendro {
namespace {

// Copies of the installed examples, for a user to open, run and change.
void copyExamples(const QDir& examples, const QDir& work) {
  for (const QFileInfo& file : examples.entryInfoList(QDir::Files | QDir::Readable)) {
    QFile::copy(file.filePath(), work.filePath(file.fileName()));
  }
}

}  // namespace

Text editorWorkFolder(const Text& programFolder) {
  const QString own = toQString(programFolder);
  const QDir examples(own + QStringLiteral("/../../share/wendro/examples"));
  const bool installed = !QFileInfo(own).isWritable() || examples.exists();
  if (!installed) return programFolder;
  const QString work = QDir::home().filePath(QStringLiteral("Wendro"));
  if (!QFileInfo(work).isDir()) {
    if (!QDir().mkpath(work)) return programFolder;
    copyExamples(examples, QDir(work));
  }
  return fromQString(work);
}

}  // namespace wendro
