// Stepping through a run in the editor: breakpoints set in the gutter and with F9, moved with
// their lines and kept per file; the pause with its line, its changed variables and its loop
// pass; the answers StepOne, ContinueRun and a stop; the editor window's state around a pause.
#include <QApplication>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "EditorFixture.h"
#include "editor/LineNumberArea.h"
#include "editor/RunStepping.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// What a pause looked like from the editor.
struct PauseSeen {
  int line;             // the line shown as paused at
  QString statusBar;    // the pause's text in the status bar
  Text marked;          // the letters marked in the status window
  bool statusShown;     // the status window is shown
  bool minimised;       // the editor window is minimised
  bool entriesEnabled;  // StepOne and ContinueRun can be chosen
  QString runCaption;   // the caption of RUN
};

// Answers each pause of a run in [f]'s editor with the entry [answer] gives for it (by the
// pause's index), once it has been looked at.
class PauseScript {
 public:
  PauseScript(EditorFixture& f, std::function<const char*(int)> answer)
      : m_f(f), m_answer(std::move(answer)) {
    m_timer.setInterval(2);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start();
  }

  std::vector<PauseSeen> seen;
  std::function<void(int)> atPause;  // done at each pause before it is answered

 private:
  void look() {
    EditorWindow& editor = *m_f.editor;
    if (!editor.pausedForAnswer()) return;
    seen.push_back(
        {editor.edit().pauseLine(), editor.statusBar()->currentMessage(),
         editor.statusWindow().marked(), editor.statusWindow().isVisible(), editor.isMinimized(),
         editor.action("StepOne")->isEnabled() && editor.action("ContinueRun")->isEnabled(),
         editor.action("RUN")->text()});
    const int index = static_cast<int>(seen.size()) - 1;
    if (atPause) atPause(index);
    editor.action(m_answer(index))->trigger();
  }

  EditorFixture& m_f;
  std::function<const char*(int)> m_answer;
  QTimer m_timer;
};

// The editor the engine's yields look at, and whether it was minimised at each.
EditorWindow* g_editor = nullptr;
std::vector<bool> g_minimisedAtYields;

std::vector<int> pausedLines(const PauseScript& script) {
  std::vector<int> lines;
  for (const PauseSeen& pause : script.seen) lines.push_back(pause.line);
  return lines;
}

// The y of the middle of line [line] in the gutter.
int gutterY(ProgramEdit& edit, int line) {
  const QTextBlock block = edit.document()->findBlockByNumber(line - 1);
  QTextCursor at(block);
  return edit.cursorRect(at).center().y();
}

}  // namespace

class EditorSteppingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { startWithNoSettingsIn(m_settings.path()); }

  void gutterClickAndF9ToggleABreakpoint();
  void breakpointsMoveWithTheirLines();
  void breakpointsAreKeptForEachFile();
  void aPauseShowsItsLineVariablesAndPass();
  void stepAndContinueFromThePause();
  void stopAtAPauseEndsTheRunAsRunDoes();
  void theEditorComesUpAtAPause();
  void editsDuringARunKeepTheRunsLines();
  void pauseStatusText();

 private:
  QTemporaryDir m_settings;
};

void EditorSteppingTest::gutterClickAndF9ToggleABreakpoint() {
  EditorFixture f;
  ProgramEdit& edit = f.editor->edit();
  f.editor->setProgramText(u"a=1\r\nb=2\r\nc=3\r\n");
  auto* gutter = f.editor->findChild<LineNumberArea*>(QStringLiteral("LineNumbers"));
  QVERIFY(gutter);
  QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(2, gutterY(edit, 2)));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({2}));
  QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(gutter->width() - 2, gutterY(edit, 3)));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({2, 3}));
  QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(2, gutterY(edit, 2)));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({3}));
  // The right button and a click below the last line set nothing.
  QTest::mouseClick(gutter, Qt::RightButton, {}, QPoint(2, gutterY(edit, 1)));
  QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(2, gutter->height() - 2));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({3}));
  // F9 on the cursor's line; the breakpoints are not in the text.
  edit.goToLine(1);
  f.editor->activateWindow();
  QTest::keyClick(&edit, Qt::Key_F9);
  QCoreApplication::processEvents();
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({1, 3}));
  QCOMPARE(f.editor->programText(), Text(u"a=1\r\nb=2\r\nc=3\r\n"));
  // Without line numbers the gutter holds the marks alone, and goes with the last of them.
  f.trigger("ShowLineNumbers");
  QVERIFY(gutter->isVisible());
  QVERIFY(edit.gutterWidth() > 0);
  QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(2, gutterY(edit, 1)));
  QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(2, gutterY(edit, 3)));
  QVERIFY(edit.breakpoints().empty());
  QCOMPARE(edit.gutterWidth(), 0);
  QVERIFY(!gutter->isVisible());
  QVERIFY(f.editor->toggleBreakpoint(2));
  QVERIFY(gutter->isVisible());
  QVERIFY(!f.editor->toggleBreakpoint(9));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({2}));
}

void EditorSteppingTest::breakpointsMoveWithTheirLines() {
  EditorFixture f;
  ProgramEdit& edit = f.editor->edit();
  f.editor->setProgramText(u"one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
  f.editor->toggleBreakpoint(2);
  f.editor->toggleBreakpoint(4);
  auto lineStart = [&](int line) {
    return QTextCursor(edit.document()->findBlockByNumber(line - 1));
  };
  // Lines put in above, and a new line at the very start of a marked one.
  lineStart(1).insertText(QStringLiteral("zero\n"));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({3, 5}));
  lineStart(3).insertText(QStringLiteral("\n"));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({4, 6}));
  // Typing at its start keeps the line's mark; a break inside the line leaves it on the first
  // half.
  lineStart(4).insertText(QStringLiteral("x"));
  QTextCursor inside = lineStart(4);
  inside.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
  inside.insertText(QStringLiteral("\n"));
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({4, 7}));
  QCOMPARE(edit.document()->findBlockByNumber(3).text(), QStringLiteral("xt"));
  // Lines taken out above.
  QTextCursor removed = lineStart(1);
  removed.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
  removed.removeSelectedText();
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({2, 5}));
  // Two marked lines joined are one marked line.
  f.editor->toggleBreakpoint(3);
  QTextCursor join = lineStart(3);
  join.deletePreviousChar();
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({2, 4}));
  // Undo brings the text back; a new text has none.
  f.editor->setProgramText(u"a\r\nb\r\n");
  QVERIFY(edit.breakpoints().empty());
}

void EditorSteppingTest::breakpointsAreKeptForEachFile() {
  EditorFixture f;
  ProgramEdit& edit = f.editor->edit();
  const Text a = f.file(QStringLiteral("a.prg"), "1\r\n2\r\n3\r\n4\r\n");
  const Text b = f.file(QStringLiteral("b.prg"), "1\r\n2\r\n");
  f.open(a);
  f.editor->toggleBreakpoint(1);
  f.editor->toggleBreakpoint(3);
  f.open(b);
  QVERIFY(edit.breakpoints().empty());
  f.editor->toggleBreakpoint(2);
  f.open(a);
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({1, 3}));
  // Reopening the file shown keeps its marks.
  f.open(a);
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({1, 3}));
  f.open(b);
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({2}));
  // A new program's marks go with its text; once saved under a name they are that file's.
  f.trigger("NEWFILE");
  QVERIFY(edit.breakpoints().empty());
  f.editor->setProgramText(u"x\r\ny\r\n");
  f.editor->toggleBreakpoint(2);
  const Text c = fromQString(f.folder.filePath(QStringLiteral("c.prg")));
  f.fileDialogs.answers.push_back(c);
  QVERIFY(f.editor->SaveAs());
  f.open(a);
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({1, 3}));
  f.open(c);
  QCOMPARE(edit.breakpoints().lines(), std::vector<int>({2}));
  // Cleared in a file: nothing kept for it.
  f.editor->toggleBreakpoint(2);
  f.open(b);
  f.open(c);
  QVERIFY(edit.breakpoints().empty());
  // A text never saved loses its marks with it.
  f.trigger("NEWFILE");
  f.editor->setProgramText(u"x\r\n");
  f.editor->toggleBreakpoint(1);
  f.fake.dialogs.answers.push_back(Answer::No);
  f.open(b);
  f.trigger("NEWFILE");
  QVERIFY(edit.breakpoints().empty());
}

void EditorSteppingTest::aPauseShowsItsLineVariablesAndPass() {
  EditorFixture f;
  f.editor->action("Formin")->setChecked(false);
  f.editor->action("Endmessage")->setChecked(false);
  f.editor->setProgramText(u"a=5\r\ngo/(i=1,3,1)\r\na+1\r\n/back\r\nmsg($a,t)\r\n");
  f.editor->toggleBreakpoint(3);
  PauseScript script(f, [](int) { return "ContinueRun"; });
  QVERIFY(!f.editor->action("StepOne")->isEnabled());
  f.trigger("RUN");
  QCOMPARE(pausedLines(script), std::vector<int>({3, 3, 3}));
  const PauseSeen& second = script.seen[1];
  QCOMPARE(second.marked, Text(u"ai"));
  QVERIFY(second.statusShown);
  QVERIFY(second.entriesEnabled);
  QCOMPARE(second.runCaption, QStringLiteral("終了"));
  QCOMPARE(second.statusBar,
           toQString(u"3" + Text(editor_text::kPausedAtLine) + Text(editor_text::kPausedLoop) +
                     u"i=2" + Text(editor_text::kPausedPasses) + u"3" +
                     Text(editor_text::kPausedPass) + u"2" + Text(editor_text::kPausedPassEnd)));
  QCOMPARE(script.seen[0].marked, Text());
  // After the run: nothing paused, the entries off, the status window gone again (SSWnd is
  // off), the program's box shown.
  QCOMPARE(f.editor->edit().pauseLine(), 0);
  QVERIFY(!f.editor->action("StepOne")->isEnabled());
  QVERIFY(!f.editor->statusWindow().isVisible());
  QCOMPARE(f.editor->statusBar()->currentMessage(), QString());
  QCOMPARE(f.fake.dialogs.texts(), (std::vector<Text>{u" 8"}));
  QCOMPARE(f.fake.dialogs.pauses,
           (std::vector<std::pair<int, Text>>{{3, Text()}, {3, u"ai"}, {3, u"ai"}}));
  // With SSWnd on the window stays, refreshed without marks as the run goes on.
  f.trigger("SSWnd");
  f.trigger("RUN");
  QVERIFY(f.editor->statusWindow().isVisible());
  QCOMPARE(f.editor->statusWindow().marked(), Text());
}

void EditorSteppingTest::stepAndContinueFromThePause() {
  EditorFixture f;
  f.editor->action("Endmessage")->setChecked(false);
  f.editor->setProgramText(u"a=1\r\nmsg(x,t)\r\nb=2|c=3\r\nd=4\r\n");
  f.editor->toggleBreakpoint(1);
  PauseScript script(f, [](int index) { return index < 3 ? "StepOne" : "ContinueRun"; });
  std::vector<size_t> boxes;
  script.atPause = [&](int) { boxes.push_back(f.fake.dialogs.boxes.size()); };
  f.trigger("RUN");
  QCOMPARE(pausedLines(script), std::vector<int>({1, 2, 3, 3}));
  QCOMPARE(boxes, (std::vector<size_t>{0, 0, 1, 1}));
  std::vector<Text> marks;
  for (const PauseSeen& pause : script.seen) marks.push_back(pause.marked);
  QCOMPARE(marks, (std::vector<Text>{u"", u"a", u"", u"b"}));
}

void EditorSteppingTest::stopAtAPauseEndsTheRunAsRunDoes() {
  EditorFixture f;
  f.editor->setProgramText(u"a=1\r\nb=2\r\nmsg(never,t)\r\n");
  f.editor->toggleBreakpoint(2);
  for (const char* stop : {"RUN", "Esc"}) {
    f.fake.dialogs.boxes.clear();
    PauseScript script(f, [](int) { return "ContinueRun"; });
    script.atPause = [&](int) {
      // F5 in the editor, or Esc on the stage, while the run waits.
      if (QByteArray(stop) == "RUN") {
        f.editor->action("RUN")->trigger();
      } else {
        f.editor->engine().stageEscapePressed();
      }
    };
    f.trigger("RUN");
    QCOMPARE(script.seen.size(), size_t(1));
    QCOMPARE(f.fake.dialogs.texts(), (std::vector<Text>{u"実行終了"}));
    QCOMPARE(f.editor->action("RUN")->text(), QStringLiteral("実行"));
    QVERIFY(!f.editor->engine().running());
    QCOMPARE(f.editor->engine().state().StopFlag, kFalse);
    QCOMPARE(f.editor->engine().state().Variables[1].text(), Text());
    QVERIFY(!f.editor->isMinimized());
    QCOMPARE(f.editor->edit().pauseLine(), 0);
  }
}

void EditorSteppingTest::theEditorComesUpAtAPause() {
  EditorFixture f;
  // Minimised while running: up at each pause, down again as the run goes on, and as it was
  // when the run ends.
  QVERIFY(f.editor->action("Formin")->isChecked());
  f.editor->action("Endmessage")->setChecked(false);
  f.editor->setProgramText(u"a=1\r\ndrwline(0,0,1,1,1)\r\ndrwline(0,0,1,1,1)\r\nc=3\r\n");
  f.editor->toggleBreakpoint(2);
  f.editor->toggleBreakpoint(4);
  g_editor = f.editor.get();
  g_minimisedAtYields.clear();
  auto look = [](HostEvents&) { g_minimisedAtYields.push_back(g_editor->isMinimized()); };
  f.fake.windows.atYield = {look, look, look};
  PauseScript script(f, [](int index) { return index == 0 ? "StepOne" : "ContinueRun"; });
  f.trigger("RUN");
  QCOMPARE(pausedLines(script), std::vector<int>({2, 3, 4}));
  for (const PauseSeen& pause : script.seen) QVERIFY(!pause.minimised);
  // At the start; in the drawing stepped over (the editor stays up); in the one run on to.
  QCOMPARE(g_minimisedAtYields, (std::vector<bool>{false, false, true}));
  QVERIFY(!f.editor->isMinimized());
}

void EditorSteppingTest::editsDuringARunKeepTheRunsLines() {
  EditorFixture f;
  f.editor->action("Endmessage")->setChecked(false);
  f.editor->setProgramText(u"go/(i=1,2,1)\r\na+1\r\n/back\r\nb=1\r\n");
  f.editor->toggleBreakpoint(2);
  PauseScript script(f, [](int) { return "ContinueRun"; });
  script.atPause = [&](int index) {
    if (index != 0) return;
    // Two lines put in at the top during the first pause: the run's lines are found where
    // they went; a breakpoint on a line put in is none of the run's.
    QTextCursor(f.editor->edit().document()).insertText(QStringLiteral("new=1\nnew=2\n"));
    f.editor->toggleBreakpoint(1);
    f.editor->toggleBreakpoint(6);
  };
  f.trigger("RUN");
  QCOMPARE(pausedLines(script), std::vector<int>({2, 4, 6}));
  QCOMPARE(f.editor->engine().state().Variables[1].text(), Text());
}

void EditorSteppingTest::pauseStatusText() {
  PauseNote note{7, Text(), std::nullopt};
  QCOMPARE(toQString(wendro::pauseStatusText(7, note)),
           toQString(u"7" + Text(editor_text::kPausedAtLine)));
  note.loop = LoopPass{u'k', -3, 2, 5};
  QCOMPARE(toQString(wendro::pauseStatusText(7, note)),
           toQString(u"7" + Text(editor_text::kPausedAtLine) + Text(editor_text::kPausedLoop) +
                     u"k=-3" + Text(editor_text::kPausedPasses) + u"5" +
                     Text(editor_text::kPausedPass) + u"2" + Text(editor_text::kPausedPassEnd)));
}

QTEST_MAIN(EditorSteppingTest)
#include "EditorSteppingTest.moc"
