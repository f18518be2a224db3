// The engine with every statement family on the Qt windows, the other host
// parts recorded by the fake host; failures are recorded with their labels.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/Palette.h"
#include "engine/Engine.h"
#include "fake/FakeHost.h"
#include "host/qt/Fonts.h"
#include "host/qt/QtWindows.h"
#include "host/qt/StageWindow.h"

namespace wendro::testing {

struct ReportedFailure {
  Text label;
  int number;
};

class RecordingReporter : public ErrorReporter {
 public:
  void report(Engine& engine, int number) override {
    failures.push_back({engine.state().CommandLabel, number});
  }
  std::vector<ReportedFailure> failures;
};

class EngineOnQt {
 public:
  EngineOnQt() : m_engine(makeEngine(m_host, m_frontend, policy())) {
    registerFontSubstitutions();
    m_engine.state().ErrorMode = 0;
  }

  // Executes [lines] as lines of a running program.
  void run(std::initializer_list<const char16_t*> lines) {
    for (const char16_t* line : lines) {
      m_engine.state().SourceLine = line;
      m_engine.ExecuteLine();
    }
  }

  void run(const Text& source) {
    m_engine.state().SourceLine = source;
    m_engine.ExecuteLine();
  }

  // The failures reported since the last call, then forgets them.
  std::vector<ReportedFailure> takeFailures() {
    std::vector<ReportedFailure> taken;
    taken.swap(m_reporter.failures);
    return taken;
  }

  QImage stagePicture() const { return windows.stageWindow()->picture(); }
  QRgb pixel(int x, int y) const { return stagePicture().pixel(x, y); }
  PointF position() { return windows.currentPosition(); }

  RunState& state() { return m_engine.state(); }
  Engine& engine() { return m_engine; }
  FakeHost& fakes() { return m_fakes; }

  QtWindows windows;

 private:
  EnginePolicy policy() { return {.reporter = &m_reporter}; }

  FakeHost m_fakes;
  Host m_host{windows,       m_fakes.dialogs,   m_fakes.sound,
              m_fakes.files, m_fakes.processes, m_fakes.clock};
  PlainFrontend m_frontend;
  RecordingReporter m_reporter;
  Engine m_engine;
};

inline QRgb rgbOf(int colourNumber) {
  const Rgb colour = kPalette[static_cast<size_t>(colourNumber)];
  return qRgb(colour.red, colour.green, colour.blue);
}

// A fresh folder for the files of a test, removed with them. Its name holds
// digits only: a statement finds its keyword anywhere in the line, so a path
// whose random letters spelled one ("go/", "if/", "day") would be run as
// another statement.
class StatementSafeFolder {
 public:
  StatementSafeFolder() {
    static int made = 0;
    for (;; ++made) {
      m_path = QDir::tempPath() + "/wendro-" + QString::number(QCoreApplication::applicationPid()) +
               "-" + QString::number(made);
      if (QDir().mkdir(m_path)) break;
    }
  }
  StatementSafeFolder(const StatementSafeFolder&) = delete;
  StatementSafeFolder& operator=(const StatementSafeFolder&) = delete;
  ~StatementSafeFolder() { QDir(m_path).removeRecursively(); }

  QString path() const { return m_path; }
  QString filePath(const QString& name) const { return m_path + "/" + name; }

 private:
  QString m_path;
};

// Engine text from a UTF-8 literal, for lines built in a test.
inline Text line(const std::string& text) { return fromUtf8(text); }

}  // namespace wendro::testing
