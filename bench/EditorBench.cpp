// Times the editor with a large program, off-screen: opening it with colours and line numbers
// shown, up to its first paint, and each key typed into it, up to the paint that shows it; and
// a run on the real windows and files, from RUN to its first statement and to the stage's first
// paint.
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
#include "host/posix/PosixFileSystem.h"
#include "host/qt/QtText.h"
#include "host/qt/QtWindows.h"
#include "host/qt/StageWindow.h"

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

// The real windows, noting when a run's first statement reaches them: the stage's text colour,
// the first request of screen(1).
class TimedWindows : public ForwardingWindows {
 public:
  void setStageTextColour(Rgb colour) override {
    if (firstRequest < 0) firstRequest = since(clock);
    windows.setStageTextColour(colour);
  }

  QtWindows windows;
  QElapsedTimer clock;
  double firstRequest = -1;

 private:
  Windows& target() const override { return const_cast<QtWindows&>(windows); }
};

// Notes when the stage is first painted, and ends the run then, as Esc on the stage does.
class StagePaints : public QObject {
 public:
  StagePaints(TimedWindows& windows, HostEvents& run) : m_windows(windows), m_run(run) {
    qApp->installEventFilter(this);
  }
  ~StagePaints() override { qApp->removeEventFilter(this); }

  double firstPaint = -1;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint && firstPaint < 0 && m_windows.windows.stageWindow() &&
        target == m_windows.windows.stageWindow()) {
      firstPaint = since(m_windows.clock);
      m_run.stageEscapePressed();
    }
    return false;
  }

 private:
  TimedWindows& m_windows;
  HostEvents& m_run;
};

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
  testing::FakeFileDialogs fileDialogs;
  testing::RecordingBuilder builder;
  // The program store on disk, in the Windows directory the environment names.
  PosixFileSystem files;
  TimedWindows windows;
  Host host{windows, fake.dialogs, fake.sound, files, fake.processes, fake.clock};
  EditorWindow editor(host, fileDialogs, builder);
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

  // A run from RUN (F5): the stage shown, then lines drawn until it has been painted, when Esc
  // ends the run.
  edit.setPlainText(
      QStringLiteral("screen(1)\r\ngo/(i=1,30000,1)\r\ndrwline($i,0,$i,100,15)\r\n"
                     "/back\r\n"));
  std::vector<double> toStatement;
  std::vector<double> toFrame;
  for (int run = 0; run < 11; ++run) {
    StagePaints paints(windows, editor.engine());
    fake.dialogs.boxes.clear();
    windows.firstRequest = -1;
    windows.clock.start();
    editor.action("RUN")->trigger();
    // The command runs once the choice has been delivered, and the run within it.
    while (windows.firstRequest < 0 || editor.engine().running()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Its boxes are answered at once; the last is the end message.
    if (paints.firstPaint < 0) {
      std::fputs("editor_bench: the run did not paint its stage\n", stderr);
      return 1;
    }
    toStatement.push_back(windows.firstRequest);
    toFrame.push_back(paints.firstPaint);
  }
  const Figures statement = figuresOf(toStatement);
  const Figures frame = figuresOf(toFrame);

  std::printf("opening %d lines: %.1f ms\n", lines, opening);
  std::printf("keys typed (%zu): median %.2f ms, 95%% within %.2f ms, slowest %.2f ms\n",
              times.size(), typing.median, typing.slowest95, typing.slowest);
  std::printf("a comment opened before %d lines: %.1f ms, closed again: %.1f ms\n",
              lines - lines / 2, opened, closed);
  std::printf("run (%zu times): RUN to its first statement: median %.2f ms, slowest %.2f ms\n",
              toStatement.size(), statement.median, statement.slowest);
  std::printf("run (%zu times): RUN to the stage's first paint: median %.2f ms, slowest %.2f ms\n",
              toFrame.size(), frame.median, frame.slowest);
  return 0;
}
