// The editor window over the recording fake host, with its settings in a folder of its own.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "editor/EditorWindow.h"
#include "fake/FakeFileDialogs.h"
#include "fake/FakeHost.h"
#include "host/qt/QtText.h"

namespace wendro::testing {

// The settings and the recovery copies of every test go to [folder], never to the user's own.
inline void keepSettingsIn(const QString& folder) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  qputenv("XDG_STATE_HOME", (folder + QStringLiteral("/state")).toLocal8Bit());
}

inline QString settingsFile(const QString& folder) {
  return folder + QStringLiteral("/Wendro/Wendro.conf");
}

// Each test starts as a first start does: the settings in [folder], none written yet.
inline void startWithNoSettingsIn(const QString& folder) {
  keepSettingsIn(folder);
  QFile::remove(settingsFile(folder));
}

class EditorFixture {
 public:
  // The editor's own folder is a fresh one, or [ownFolder] when one is given.
  explicit EditorFixture(std::optional<StartupFile> startup = std::nullopt, bool showNow = true,
                         const QString& ownFolder = {}) {
    fake.files.programFolderPath =
        fromQString(ownFolder.isEmpty() ? programFolder.path() : ownFolder);
    editor = std::make_unique<EditorWindow>(fake.host, fileDialogs, builder, startup);
    editor->setEnded([this] { ended = true; });
    editor->setFirstPainted([this] { painted = true; });
    if (showNow) show();
  }

  void show() {
    editor->show();
    QTRY_VERIFY(painted);
  }

  // A file of [bytes] in the test's folder; its path.
  Text file(const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return fromQString(path);
  }

  static QByteArray bytes(const Text& path) {
    QFile in(toQString(path));
    in.open(QIODevice::ReadOnly);
    return in.readAll();
  }

  QString caption() const { return editor->windowTitle(); }
  // Chooses the menu entry [name] and lets its command run.
  void trigger(const char* name) {
    editor->action(name)->trigger();
    QCoreApplication::processEvents();
  }
  // Opens [path] through the open dialog.
  void open(const Text& path) {
    fileDialogs.answers.push_back(path);
    editor->Open();
  }

  QTemporaryDir folder;
  QTemporaryDir programFolder;
  FakeHost fake;
  FakeFileDialogs fileDialogs;
  RecordingBuilder builder;
  std::unique_ptr<EditorWindow> editor;
  bool ended = false;
  bool painted = false;
};

}  // namespace wendro::testing
