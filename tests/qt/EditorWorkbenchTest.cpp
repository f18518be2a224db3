// The editor as a workbench: colours and marks as the preprocessor and the dispatch read each
// line, the status bar's explanation, line numbers, find, replace and go to line, the view
// remembered in its own group, the menus in their order, and the line of a failure.
#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include "EditorFixture.h"
#include "editor/EditorTexts.h"
#include "editor/LineExplanation.h"
#include "editor/ProgramEdit.h"
#include "editor/ProgramHighlighter.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// The format that the highlighter gave the character at [column] of line [line] (0-based).
QTextCharFormat formatAt(ProgramEdit& edit, int line, int column) {
  // Colours set by a highlighter live in the block's layout, not in the document's character
  // formats, so a text cursor's charFormat() would not show them. The first range that covers the
  // column is returned. With no such range the result is an empty format, which has no foreground
  // brush and no underline, and the tests rely on that to recognise uncoloured text.
  const QTextBlock block = edit.document()->findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (column >= range.start && column < range.start + range.length) return range.format;
  }
  return {};
}

// The section [name] of the settings file at [path], as its lines stand.
QStringList section(const QString& path, const QString& name) {
  // Reads the raw lines instead of going through QSettings, so a test also checks the order and
  // spelling of what was written. A file that can't be opened gives an empty list, the same as a
  // missing section.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  bool inside = false;
  for (const QByteArray& line : file.readAll().split('\n')) {
    // Trimming also takes off the '\r' that splitting at '\n' leaves in a file with CRLF line
    // ends.
    const QString text = QString::fromUtf8(line).trimmed();
    if (text.startsWith(QLatin1Char('['))) {
      inside = text == QLatin1Char('[') + name + QLatin1Char(']');
      continue;
    }
    if (inside && !text.isEmpty()) lines << text;
  }
  return lines;
}

}  // namespace

// Each test builds its own EditorFixture, so no editor state passes from one to the next; the
// settings directory is the one thing they share. Slots ending in _data fill the table for the
// test of the same name, which then runs once for each row.
class EditorWorkbenchTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every test function and again before every data row.
  void init() { startWithNoSettingsIn(m_settings.path()); }

  void menuBarReadsInOrder();
  void colouringAsTheLinesRead_data();
  void colouringAsTheLinesRead();
  void commentsSpanLines();
  void coloursFollowADarkBackground();
  void markedLineCarriesItsExplanation();
  void statusBarSaysWhatTheLineRunsAs_data();
  void statusBarSaysWhatTheLineRunsAs();
  void lineNumbersTakeRoomBesideTheText();
  void findAndFindNext();
  void replaceIsOneEdit();
  void goToLine();
  void viewRememberedInItsOwnGroup();
  void undoAndRedoKeys();
  void nextMarkedLine();
  void failureLineStandsOutUntilTheNextEdit_data();
  void failureLineStandsOutUntilTheNextEdit();

 private:
  QTemporaryDir m_settings;
};

void EditorWorkbenchTest::menuBarReadsInOrder() {
  EditorFixture f;
  QStringList titles;
  for (QAction* menu : f.editor->menuBar()->actions()) titles << menu->text();
  QCOMPARE(titles,
           QStringList({"ﾌｧｲﾙ", "編集", "実行", "設定", "検索", "表示", "ﾃﾞﾊﾞｯｸﾞ", "ﾍﾙﾌﾟ"}));
}

// Each row asks for one stretch over the whole of a piece, or for no colour at all. The values
// streamed into a row must keep the order and types of the addColumn calls.
void EditorWorkbenchTest::colouringAsTheLinesRead_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("piece");  // the first occurrence of it is looked at
  QTest::addColumn<int>("stretch");    // -1: no colour
  auto row = [](const char* name, const char* line, const char* piece, int stretch) {
    QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(piece) << stretch;
  };
  const int none = -1;
  const int keyword = static_cast<int>(Stretch::Keyword);
  row("the keyword chosen", "msg(hello,world)", "msg", keyword);
  // "Earlier" means the order in which keywords are looked up, not their place in the line: copy
  // stands after settext here and still decides what the line runs as. The next row checks the
  // other side, that settext stays uncoloured although the line begins with it.
  row("an earlier keyword wins", "settext(copy this)", "copy", keyword);
  row("the keyword not chosen", "settext(copy this)", "settext", none);
  row("keywords in any case", "MSG(a,b)", "MSG", keyword);
  row("the operator chosen", "a=5", "=", keyword);
  row("a comment", "bell /* rings */", "/* rings */", static_cast<int>(Stretch::Comment));
  row("code after a comment", "/* first */ bell", "bell", keyword);
  row("a macro declaration", "## NAME value", "NAME", static_cast<int>(Stretch::Macro));
  row("a subroutine declaration", "sub_hello{", "sub_hello{",
      static_cast<int>(Stretch::SubDeclaration));
  row("its end", "}", "}", static_cast<int>(Stretch::SubDeclaration));
  row("a call", "%:hello:%", "%:hello:%", static_cast<int>(Stretch::SubCall));
  row("a reference", "a=$b", "$b", static_cast<int>(Stretch::Reference));
  row("a capital is no reference", "a=$B", "$B", none);
  row("a value", "msg(one%ntwo,t)", "%n", static_cast<int>(Stretch::Special));
  row("an escape", "msg(a%,b,t)", "%,", static_cast<int>(Stretch::Escape));
  row("a doubled dollar", "a=$$b", "$$", static_cast<int>(Stretch::Escape));
  // In a=%%i the first "%i" is at column 3, so the second % belongs to the value and the two %
  // signs are not read as an escaped pair.
  row("%i before %%", "a=%%i", "%i", static_cast<int>(Stretch::Special));
  row("parts after |", "bell|msg(a,b)", "msg", keyword);
}

void EditorWorkbenchTest::colouringAsTheLinesRead() {
  QFETCH(QString, line);
  QFETCH(QString, piece);
  QFETCH(int, stretch);
  EditorFixture f;
  f.editor->setProgramText(fromQString(line));
  ProgramEdit& edit = f.editor->edit();
  // The row's text is the entire program, so an index in it is also the column in block 0. For
  // a=$$b and the piece $$ this gives 2, and columns 2 and 3 are checked. A piece missing from its
  // line fails at once, before a negative column is looked up.
  const int at = static_cast<int>(line.indexOf(piece));
  QVERIFY(at >= 0);
  for (int column = at; column < at + piece.size(); ++column) {
    const QTextCharFormat format = formatAt(edit, 0, column);
    if (stretch < 0) {
      // Asks whether a foreground was set at all, since "no colour" means the text keeps the
      // editor's own. The column is the message, because the loop would otherwise not tell which
      // character failed.
      QVERIFY2(!format.hasProperty(QTextFormat::ForegroundBrush),
               qPrintable(QString::number(column)));
    } else {
      // Compared with the highlighter's own format for the stretch, so a change of palette doesn't
      // break the test, only a wrong choice of stretch does.
      QCOMPARE(format.foreground(),
               edit.highlighter().format(static_cast<Stretch>(stretch)).foreground());
    }
  }
}

void EditorWorkbenchTest::commentsSpanLines() {
  EditorFixture f;
  f.editor->setProgramText(u"/* a note\r\nmsg(inside,it)\r\nend */ bell\r\nmsg(a,b)\r\n");
  ProgramEdit& edit = f.editor->edit();
  const QBrush comment = edit.highlighter().format(Stretch::Comment).foreground();
  const QBrush keyword = edit.highlighter().format(Stretch::Keyword).foreground();
  // This line would be coloured as a msg statement if read alone; the comment opened on the line
  // above has to win.
  QCOMPARE(formatAt(edit, 1, 0).foreground(), comment);
  QCOMPARE(formatAt(edit, 2, 0).foreground(), comment);
  QCOMPARE(formatAt(edit, 2, 7).foreground(), keyword);
  QCOMPARE(formatAt(edit, 3, 0).foreground(), keyword);
  // Closing the comment early colours the lines after it anew.
  QTextCursor cursor(edit.document()->findBlockByNumber(0));
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.insertText(QStringLiteral(" */"));
  QCOMPARE(formatAt(edit, 1, 0).foreground(), keyword);
}

void EditorWorkbenchTest::coloursFollowADarkBackground() {
  EditorFixture f;
  // Opened from a file so that the program starts out unchanged. The last check then shows that
  // recolouring the text does not count as an edit, which would otherwise make the editor treat
  // the file as modified.
  f.open(f.file(QStringLiteral("a.prg"), "msg(a,b)\r\n"));
  QVERIFY(!f.editor->Changed());
  ProgramEdit& edit = f.editor->edit();
  const QBrush light = formatAt(edit, 0, 0).foreground();
  f.trigger("doscol");
  const QBrush dark = formatAt(edit, 0, 0).foreground();
  QVERIFY(light != dark);
  // Lightness runs from 0 to 255, so the keyword must come out in the lighter half to be readable
  // on the dark background.
  QVERIFY(dark.color().lightness() > 128);
  QVERIFY(!f.editor->Changed());
}

void EditorWorkbenchTest::markedLineCarriesItsExplanation() {
  EditorFixture f;
  f.editor->setProgramText(u"msg(a,b)\r\nsettext(copy this)\r\n");
  ProgramEdit& edit = f.editor->edit();
  const QTextBlock marked = edit.document()->findBlockByNumber(1);
  QCOMPARE(ProgramHighlighter::marksOf(edit.document()->findBlockByNumber(0)).size(), size_t(0));
  QCOMPARE(ProgramHighlighter::marksOf(marked).size(), size_t(1));
  const QString note = ProgramHighlighter::marksOf(marked)[0].note;
  QCOMPARE(note, QStringLiteral("この行は settext で始まりますが、先に調べられる copy を含むため、"
                                "copy 命令として実行されます。EXE ﾌｧｲﾙにすると settext 命令として"
                                "実行されます"));
  QCOMPARE(formatAt(edit, 1, 0).underlineStyle(), QTextCharFormat::WaveUnderline);
  QCOMPARE(formatAt(edit, 0, 0).underlineStyle(), QTextCharFormat::NoUnderline);

  // The pointer resting on the marked line shows the explanation; elsewhere nothing.
  QTextCursor on(marked);
  // Three characters into settext, well inside the underlined word. cursorRect() answers in
  // viewport coordinates, which is why the event goes to the viewport and markAt() takes the same
  // point.
  on.setPosition(marked.position() + 3);
  const QPoint point = edit.cursorRect(on).center();
  QHelpEvent help(QEvent::ToolTip, point, edit.viewport()->mapToGlobal(point));
  QApplication::sendEvent(edit.viewport(), &help);
  // A sentence a line.
  QTRY_COMPARE(QToolTip::text(),
               QString(note).replace(QStringLiteral("。"), QStringLiteral("。\n")));
  // markAt() gives the note as stored; the line break after each 。 exists in the tooltip only.
  // This note has a single 。, so the tooltip has two lines.
  QCOMPARE(edit.markAt(point), note);
  const QPoint first = edit.cursorRect(QTextCursor(edit.document()->firstBlock())).center();
  QCOMPARE(edit.markAt(first), QString());
  // At the height of the marked line but near the right edge, past the end of its text: being on
  // the same line is not enough, the point has to be on the text.
  const QPoint beyond(edit.viewport()->width() - 4, point.y());
  QCOMPARE(edit.markAt(beyond), QString());

  // Without marks shown, no wavy line and no explanation.
  f.trigger("ShowMarks");
  QCOMPARE(formatAt(edit, 1, 0).underlineStyle(), QTextCharFormat::NoUnderline);
  QCOMPARE(edit.markAt(point), QString());
}

void EditorWorkbenchTest::statusBarSaysWhatTheLineRunsAs_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("said");
  auto row = [](const char* name, const char* line, const char* said) {
    QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(said);
  };
  row("a statement", "copy(a.txt,b.txt)", "この行は copy 命令として実行されます");
  row("an operator", "a=5", "この行は = (代入) 命令として実行されます");
  row("a marker", "/endif", "この行は /endif として扱われます");
  row("nothing", "hello",
      "この行はどの命令にも当たりません（実行すると「無効なｽﾃｰﾄﾒﾝﾄです」となります）");
  // The values are put in only when the line runs and may contain another keyword, so the
  // statement can't be certain and says so.
  row("values", "msg($a,t)",
      "この行は msg 命令として実行されます。$ や % の値によっては、実行時に別の命令になることが"
      "あります");
  // Parts separated by | are counted from 1, and each is explained by itself.
  row("parts", "bell|msg(a,b)",
      "1 つ目は bell 命令として実行されます ／ 2 つ目は msg 命令として実行されます");
  row("a macro", "## NAME value", "この行はﾏｸﾛの宣言です（実行の前に取り除かれます）");
  row("a call", "%:hello:%", "この行はｻﾌﾞﾙｰﾁﾝの呼び出しです（その中身の行に置き換わります）");
  row("a comment", "/* note */", "この行はｺﾒﾝﾄです（実行されません）");
  row("a declaration", "sub_hello{", "この行はｻﾌﾞﾙｰﾁﾝの宣言です");
  row("an empty line", "", "");
  // One character is treated like an empty line and gets no explanation, whereas the longer
  // "hello" above is reported as an invalid statement.
  row("a single character", "a", "");
}

void EditorWorkbenchTest::statusBarSaysWhatTheLineRunsAs() {
  QFETCH(QString, line);
  QFETCH(QString, said);
  EditorFixture f;
  // The program is a single line, so the explanation can only be about that one.
  f.editor->setProgramText(fromQString(line));
  QCOMPARE(f.editor->lineStatement(), said);
}

void EditorWorkbenchTest::lineNumbersTakeRoomBesideTheText() {
  EditorFixture f;
  ProgramEdit& edit = f.editor->edit();
  QVERIFY(edit.gutterWidth() > 0);
  // The viewport itself must start to the right of the gutter. If the gutter were merely laid over
  // it, the left edge would stay at frameWidth() and the numbers would cover the text.
  QCOMPARE(edit.viewport()->geometry().left(), edit.gutterWidth() + edit.frameWidth());
  QVERIFY(f.editor->findChild<QWidget*>(QStringLiteral("LineNumbers"))->isVisible());
  QWidget* gutter = f.editor->findChild<QWidget*>(QStringLiteral("LineNumbers"));
  const int threeDigits = edit.gutterWidth();
  QCOMPARE(gutter->width(), threeDigits);
  f.trigger("ShowLineNumbers");
  QCOMPARE(edit.gutterWidth(), 0);
  QVERIFY(!gutter->isVisible());
  QCOMPARE(edit.viewport()->geometry().left(), edit.frameWidth());
  // Shown again, and wider once the numbers have four digits.
  f.trigger("ShowLineNumbers");
  QVERIFY(gutter->isVisible());
  QCOMPARE(gutter->width(), threeDigits);
  // 1000 line breaks make 1001 lines, enough for a four-digit number. The gutter widget and the
  // viewport's margin both have to follow the new width.
  f.editor->setProgramText(Text(1000, u'\n'));
  QVERIFY(edit.gutterWidth() > threeDigits);
  QCOMPARE(gutter->width(), edit.gutterWidth());
  QCOMPARE(edit.viewport()->geometry().left(), edit.gutterWidth() + edit.frameWidth());
}

void EditorWorkbenchTest::findAndFindNext() {
  EditorFixture f;
  f.open(f.file(QStringLiteral("a.prg"), "msg(a,b)\r\nbell\r\nmsg(c,d)\r\n"));
  ProgramEdit& edit = f.editor->edit();
  // Answers are queued before the action that asks for them. A question that finds the queue empty
  // is answered as Cancel, which the end of this test and of replaceIsOneEdit() use.
  f.fake.dialogs.inputs.push_back(Text(u"msg"));
  f.trigger("Find");
  QCOMPARE(f.fake.dialogs.prompts.back(), Text(editor_text::kFindPrompt));
  QCOMPARE(edit.textCursor().selectedText(), QStringLiteral("msg"));
  QCOMPARE(edit.textCursor().blockNumber(), 0);
  f.trigger("FindNext");
  QCOMPARE(edit.textCursor().blockNumber(), 2);
  // Past the end, from the top again.
  f.trigger("FindNext");
  QCOMPARE(edit.textCursor().blockNumber(), 0);
  // Exactly as written: letter case counts.
  f.fake.dialogs.inputs.push_back(Text(u"MSG"));
  f.trigger("Find");
  QCOMPARE(f.fake.dialogs.texts().back(), Text(u"「MSG」は見つかりませんでした。"));
  QCOMPARE(edit.textCursor().blockNumber(), 0);
  // Cancel changes nothing.
  f.trigger("Find");
  // The one box is still the "not found" message for MSG, so the cancelled search showed none of
  // its own.
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t(1));
  QVERIFY(!f.editor->Changed());
}

void EditorWorkbenchTest::replaceIsOneEdit() {
  EditorFixture f;
  f.editor->setProgramText(u"a=1\r\nb=a\r\nmsg(a,a)\r\n");
  // The first answer is the text to find, the second its replacement. The program has four "a"s:
  // one in a=1, one in b=a and two in msg(a,a).
  f.fake.dialogs.inputs = {Text(u"a"), Text(u"xy")};
  f.trigger("Replace");
  QCOMPARE(f.editor->programText(), Text(u"xy=1\r\nb=xy\r\nmsg(xy,xy)\r\n"));
  QCOMPARE(f.fake.dialogs.texts().back(), Text(u"4 箇所を置き換えました。"));
  QVERIFY(f.editor->Changed());
  // A single undo has to bring back all four places, so the replacements must form one undo step.
  f.editor->edit().undo();
  QCOMPARE(f.editor->programText(), Text(u"a=1\r\nb=a\r\nmsg(a,a)\r\n"));
  // None found; Cancel at the second question replaces nothing.
  f.fake.dialogs.inputs = {Text(u"zz"), Text(u"q")};
  f.trigger("Replace");
  QCOMPARE(f.fake.dialogs.texts().back(), Text(u"「zz」は見つかりませんでした。"));
  // Assigned and not pushed, so that an answer left from the search before can't be taken for this
  // one. With only one answer queued, the second question is cancelled.
  f.fake.dialogs.inputs = {Text(u"a")};
  f.trigger("Replace");
  QCOMPARE(f.editor->programText(), Text(u"a=1\r\nb=a\r\nmsg(a,a)\r\n"));
}

void EditorWorkbenchTest::goToLine() {
  EditorFixture f;
  // No line break follows c=3: one there would add an empty fourth block, and the range in the
  // prompt is expected to be 1 to 3.
  f.editor->setProgramText(u"a=1\r\nb=2\r\nc=3");
  ProgramEdit& edit = f.editor->edit();
  f.fake.dialogs.inputs.push_back(Text(u"3"));
  f.trigger("GotoLine");
  QCOMPARE(f.fake.dialogs.prompts.back(), Text(u"移動先の行番号を入力して下さい (1 ～ 3)。"));
  QCOMPARE(edit.textCursor().blockNumber(), 2);
  QCOMPARE(edit.textCursor().positionInBlock(), 0);
  // One below the range, one above it, and something that is no number. Each must leave the cursor
  // on the line reached before.
  for (const char16_t* wrong : {u"0", u"4", u"two"}) {
    f.fake.dialogs.inputs.push_back(Text(wrong));
    f.trigger("GotoLine");
    QCOMPARE(f.fake.dialogs.texts().back(), Text(u"行番号は 1 から 3 までの数で指定して下さい。"));
    QCOMPARE(edit.textCursor().blockNumber(), 2);
  }
}

void EditorWorkbenchTest::viewRememberedInItsOwnGroup() {
  const QString path = settingsFile(m_settings.path());
  {
    // The inner scope matters: QSettings writes its values out when it is destroyed, and section()
    // reads the file directly right afterwards.
    QSettings store(path, QSettings::IniFormat);
    store.setValue(QStringLiteral("Settings/Errmes"), QStringLiteral("1"));
    store.setValue(QStringLiteral("Settings/Fontsize"), QStringLiteral("10.5"));
  }
  const QStringList settingsBefore = section(path, QStringLiteral("Settings"));
  {
    EditorFixture f;
    f.trigger("ShowLineNumbers");
    f.trigger("ShowColours");
    // Read while the editor is still open, so the view must be saved as soon as it is toggled and
    // not only on closing. Marks is written too, although only the other two were changed.
    QCOMPARE(section(path, QStringLiteral("View")),
             QStringList({"Colours=False", "LineNumbers=False", "Marks=True"}));
    QCOMPARE(section(path, QStringLiteral("Settings")), settingsBefore);
    // Colours off: the text keeps its own format.
    f.editor->setProgramText(u"msg(a,b)\r\n");
    QVERIFY(!formatAt(f.editor->edit(), 0, 0).hasProperty(QTextFormat::ForegroundBrush));
  }
  // The first editor is gone by now and init() doesn't run in the middle of a test, so this one
  // starts from the file the first one left.
  EditorFixture again;
  QVERIFY(!again.editor->action("ShowLineNumbers")->isChecked());
  QVERIFY(!again.editor->action("ShowColours")->isChecked());
  QVERIFY(again.editor->action("ShowMarks")->isChecked());
  QCOMPARE(again.editor->edit().gutterWidth(), 0);
  again.trigger("ShowColours");
  again.editor->setProgramText(u"msg(a,b)\r\n");
  QCOMPARE(formatAt(again.editor->edit(), 0, 0).foreground(),
           again.editor->edit().highlighter().format(Stretch::Keyword).foreground());
}

void EditorWorkbenchTest::undoAndRedoKeys() {
  EditorFixture f;
  ProgramEdit& edit = f.editor->edit();
  f.editor->activateWindow();
  edit.setFocus();
  QTest::keyClicks(&edit, "bell");
  QCOMPARE(f.editor->programText(), Text(u"bell"));
  // Four letters were typed, but one undo takes them all back, as typing in one go forms a single
  // step.
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(f.editor->programText(), Text());
  QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(f.editor->programText(), Text(u"bell"));
  // Undone once more so that there is something to redo: Ctrl+Shift+Z has to work as well as
  // Ctrl+Y.
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(f.editor->programText(), Text(u"bell"));
}

void EditorWorkbenchTest::nextMarkedLine() {
  EditorFixture f;
  f.editor->setProgramText(u"settext(copy it)\r\nbell\r\nbell\r\nsettext(msg it)\r\nbell\r\n");
  ProgramEdit& edit = f.editor->edit();
  f.trigger("NextMark");
  QCOMPARE(edit.textCursor().blockNumber(), 3);
  f.trigger("NextMark");
  QCOMPARE(edit.textCursor().blockNumber(), 0);
  f.editor->setProgramText(u"bell\r\n");
  f.trigger("NextMark");
  QCOMPARE(f.fake.dialogs.texts().back(), Text(editor_text::kNoMarkedLine));
}

// The expected number counts lines of the text as typed, although comments, macros and subroutines
// are worked away before the run. In the second row the failing line is the third, in the body,
// and not the seventh, where the call stands.
void EditorWorkbenchTest::failureLineStandsOutUntilTheNextEdit_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<int>("line");  // the file's line of the failure
  QTest::newRow("after a comment over three lines")
      << "/* a note\r\nover\r\nthree lines */\r\nbell\r\ndrwline(abc,0,0,0,0)\r\nbell\r\n"
      << 5;
  QTest::newRow("in a subroutine's body")
      << "sub_fail{\r\nbell\r\ndrwline(abc,0,0,0,0)\r\n}\r\nbell\r\nbell\r\n%:fail:%\r\n"
      << 3;
  QTest::newRow("an invalid statement after a macro")
      << "## NAME bell\r\nNAME\r\n\r\nhello there\r\n"
      << 4;
}

void EditorWorkbenchTest::failureLineStandsOutUntilTheNextEdit() {
  QFETCH(QString, program);
  QFETCH(int, line);
  EditorFixture f;
  ProgramEdit& edit = f.editor->edit();
  f.editor->setProgramText(fromQString(program));
  // Nothing has failed yet, so the action only says so. The hook below is set after this box,
  // which keeps it out of whileShown.
  f.trigger("FailureLine");
  QCOMPARE(f.fake.dialogs.texts(), std::vector<Text>{Text(editor_text::kNoFailureLine)});
  // The line stands out, with the cursor on it, before the failure's box is shown.
  std::vector<int> whileShown;
  // Each box adds two numbers, the failure line and the cursor's line counted from 1. Other boxes
  // may follow, so only the first pair is checked below.
  f.fake.dialogs.whileOpen = [&] {
    whileShown.push_back(edit.failureLine());
    whileShown.push_back(edit.textCursor().blockNumber() + 1);
  };
  f.trigger("RUN");
  QVERIFY(!f.editor->engine().running());
  QVERIFY(whileShown.size() >= 2);
  QCOMPARE(whileShown[0], line);
  QCOMPARE(whileShown[1], line);
  QCOMPARE(edit.failureLine(), line);
  QCOMPARE(edit.textCursor().blockNumber(), line - 1);
  // Its whole width in red, over the current line's colour.
  const QList<QTextEdit::ExtraSelection> marked = edit.extraSelections();
  // One selection is for the current line, one for the failure. The failure's must come last,
  // since later selections are painted over earlier ones and both lie on the same line here.
  QCOMPARE(marked.size(), 2);
  QCOMPARE(marked.back().cursor.blockNumber(), line - 1);
  QVERIFY(marked.back().format.property(QTextFormat::FullWidthSelection).toBool());
  const QColor red = marked.back().format.background().color();
  // Asks for a clear lead of red over green and blue, not for an exact shade.
  QVERIFY(red.red() > red.green() + 40 && red.red() > red.blue() + 40);

  // Moving about keeps it; the next edit ends it.
  edit.moveCursor(QTextCursor::Start);
  QCOMPARE(edit.failureLine(), line);
  edit.setFocus();
  // The space goes in at the very start and adds no line, so the failure keeps its number and the
  // action below can still return to it. Only the current line's selection is left until then.
  QTest::keyClick(&edit, Qt::Key_Space);
  QCOMPARE(edit.failureLine(), 0);
  QCOMPARE(edit.extraSelections().size(), 1);
  // The debug menu takes the cursor back to it.
  f.trigger("FailureLine");
  QCOMPARE(edit.failureLine(), line);
  QCOMPARE(edit.textCursor().blockNumber(), line - 1);
}

// The class with Q_OBJECT is declared in this .cpp and not in a header, so its moc output has to
// be included here for the slots to be found and the program to link.
QTEST_MAIN(EditorWorkbenchTest)
#include "EditorWorkbenchTest.moc"
