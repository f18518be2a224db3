// Times the editor with a large program, off-screen: opening it with colours and line numbers
// shown, up to its first paint, and each key typed into it, up to the paint that shows it.
//
// Use: editor_bench PROGRAM.prg   (QT_QPA_PLATFORM=offscreen; bench/bench.py runs it)
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "editor/EditorWindow.h"
#include "fake/FakeFileDialogs.h"
#include "fake/FakeHost.h"
#include "host/qt/QtText.h"

namespace {

using namespace wendro;

// Milliseconds since [timer] started.
double since(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// Sends [key] to [edit] and paints what it changed.
double timeKey(ProgramEdit& edit, Qt::Key key) {
  QElapsedTimer timer;
  timer.start();
  QTest::keyClick(&edit, key, Qt::NoModifier);
  QCoreApplication::processEvents();
  edit.viewport()->repaint();
  return since(timer);
}

struct Figures {
  double median;
  double slowest95;
  double slowest;
};

Figures figuresOf(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times[times.size() * 95 / 100], times.back()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: editor_bench PROGRAM.prg\n", stderr);
    return 2;
  }
  // Taken before the editor makes its own folder the current one.
  const Text program = fromQString(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
  QApplication application(argc, argv);
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  testing::FakeHost fake;
  fake.files.programFolderPath = fromQString(settings.path());
  testing::FakeFileDialogs fileDialogs;
  testing::RecordingBuilder builder;
  EditorWindow editor(fake.host, fileDialogs, builder);
  bool painted = false;
  editor.setFirstPainted([&] { painted = true; });
  editor.resize(800, 600);
  editor.show();
  while (!painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  ProgramEdit& edit = editor.edit();

  // Opening: the file read, shown, coloured and numbered, and the window painted.
  fileDialogs.answers.push_back(program);
  QElapsedTimer timer;
  timer.start();
  editor.Open();
  QCoreApplication::processEvents();
  editor.repaint();
  const double opening = since(timer);
  const int lines = edit.blockCount();
  if (!fake.dialogs.boxes.empty()) {
    std::fprintf(stderr, "editor_bench: %s\n", toUtf8(fake.dialogs.boxes.front().text).c_str());
    return 1;
  }

  // Typing in the middle: statements, line breaks and corrections.
  edit.setFocus();
  edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(lines / 2)));
  const Qt::Key keys[] = {Qt::Key_M,         Qt::Key_S,          Qt::Key_G,     Qt::Key_ParenLeft,
                          Qt::Key_A,         Qt::Key_Comma,      Qt::Key_B,     Qt::Key_ParenRight,
                          Qt::Key_Backspace, Qt::Key_ParenRight, Qt::Key_Return};
  std::vector<double> times;
  for (int round = 0; round < 40; ++round) {
    for (const Qt::Key key : keys) times.push_back(timeKey(edit, key));
  }
  const Figures typing = figuresOf(times);

  // The worst key there is: a comment opened in the middle colours everything after it anew,
  // and closed again, back.
  edit.setTextCursor(QTextCursor(edit.document()->findBlockByNumber(lines / 2)));
  timer.restart();
  QTest::keyClicks(&edit, QStringLiteral("/*"));
  QCoreApplication::processEvents();
  edit.viewport()->repaint();
  const double opened = since(timer);
  timer.restart();
  QTest::keyClicks(&edit, QStringLiteral("*/"));
  QCoreApplication::processEvents();
  edit.viewport()->repaint();
  const double closed = since(timer);

  std::printf("opening %d lines: %.1f ms\n", lines, opening);
  std::printf("keys typed (%zu): median %.2f ms, 95%% within %.2f ms, slowest %.2f ms\n",
              times.size(), typing.median, typing.slowest95, typing.slowest);
  std::printf("a comment opened before %d lines: %.1f ms, closed again: %.1f ms\n",
              lines - lines / 2, opened, closed);
  return 0;
}
