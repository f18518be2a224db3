// The help window and the help menu: the entry for the cursor (F1), links and the history, the
// search, an entry's example put into the editor, and the example programs of the Examples menu
// and where they are found.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <string_view>

#include "EditorFixture.h"
#include "editor/EditorTexts.h"
#include "editor/Examples.h"
#include "editor/HelpTopic.h"
#include "editor/HelpWindow.h"
#include "editor/ProgramFiles.h"
#include "reference/Reference.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// Checks the help through real widgets: tests call the lookup functions directly, build a bare
// HelpWindow, or open a whole editor in an EditorFixture and trigger its actions by name. Entries
// are compared by their ids through idOf, where a null entry stands for the contents page.
// Questions to the user are answered from a queue in the fake host, so an answer has to be pushed
// before the click that asks. The tests with the shipped programs read this folder and compare the
// editor's menu and text with what lies there.
const QString kExamplesFolder = QStringLiteral(WENDRO_EXAMPLES_DIR);

// Never returns null: qFatal ends the whole test program on an unknown id, so callers may
// dereference the result at once. The id is copied into a std::string for the message because a
// string_view need not end in a zero.
const reference::Entry* entry(std::string_view id) {
  const reference::Entry* found = reference::entryById(id);
  if (!found) qFatal("no entry %s", std::string(id).c_str());
  return found;
}

// The id of [shown], "contents" for none.
QString idOf(const reference::Entry* shown) {
  return shown ? QString::fromUtf8(shown->id.data(), static_cast<qsizetype>(shown->id.size()))
               : QStringLiteral("contents");
}

// Keeps order and duplicates, so comparing two of these lists also compares their sorting.
QStringList idsOf(const std::vector<const reference::Entry*>& entries) {
  QStringList ids;
  for (const reference::Entry* each : entries) ids << idOf(each);
  return ids;
}

// Where the link to [id] stands in [text]'s document; -1 for none.
int linkPosition(QTextBrowser& text, const QString& id) {
  // Walks every run of equally formatted text and compares its link target exactly. The result is
  // a position in the whole document, not in the block, and the first of several links to the same
  // id wins.
  const QString href = QStringLiteral("wendro-help:") + id;
  for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      if (piece.fragment().charFormat().anchorHref() == href) return piece.fragment().position();
    }
  }
  return -1;
}

// Clicks the link to [id] as the user does.
void clickLink(QTextBrowser& text, const QString& id) {
  // A failed QVERIFY2 leaves only this helper, not the test that called it. The test goes on
  // without the click and fails at its next check of the shown entry.
  const int position = linkPosition(text, id);
  QVERIFY2(position >= 0, qPrintable(id));
  QTextCursor cursor(text.document());
  // One past the start puts the cursor between the link's first two characters. At the start
  // itself the click would fall on the link's left edge, where it could miss.
  cursor.setPosition(position + 1);
  // The browser scrolls to its own cursor, so the cursor must be set before ensureCursorVisible.
  // The rectangle is asked for after scrolling, because it is in viewport coordinates and would
  // otherwise point to the old place.
  text.setTextCursor(cursor);
  text.ensureCursorVisible();
  QTest::mouseClick(text.viewport(), Qt::LeftButton, {}, text.cursorRect(cursor).center());
}

// Puts the cursor of EDIT before character [column] of line [line] (0-based).
void placeCursor(ProgramEdit& edit, int line, int column) {
  // textCursor() gives a copy, so the moved cursor must be set back to have an effect. The line
  // must exist: a missing block has position 0, and the cursor would land in the first line
  // without any error.
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(edit.document()->findBlockByNumber(line).position() + column);
  edit.setTextCursor(cursor);
}

// The name filter ignores case, as QDir does unless told otherwise. The result is sorted by name,
// which examplesMenuListsEveryProgram relies on when it compares the order of the menu.
QStringList programsIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.prg")}, QDir::Files, QDir::Name);
}

// Reads through ReadProgramFile, so the text is decoded as a program's text is. An unreadable file
// gives a marker text rather than an empty one, so it can't pass for an empty program in a
// comparison.
Text fileText(const QString& path) {
  Text reason;
  const auto program = ReadProgramFile(path.toStdString(), reason);
  return program ? program->text : Text(u"(unreadable)");
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data runs before its partner, which then runs once for each row added.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before all tests, so the settings folder is in place before the first editor is
  // made.
  void initTestCase() { keepSettingsIn(m_settings.path()); }

  void entryAtCursor_data();
  void entryAtCursor();
  void f1InTheTextAreaOpensTheEntryForTheCursor();
  void referenceEntryShowsOneWindowOnWhatItShowedLast();
  void linksAndTheHistory();
  void searchFilters_data();
  void searchFilters();
  void exampleButtonPutsTheExampleInAsNewDoes();
  void examplesMenuListsEveryProgram();
  void examplesOpenAsNewPrograms();
  void examplesFolderBesideOrInstalled();
  void descriptionsOfPrograms();

 private:
  // Lives as long as the test object, so the folder is deleted only after the last test.
  QTemporaryDir m_settings;
};

// Each row gives a line, a cursor column counted from 0 and the id expected. The rows follow the
// order of the lookup: a keyword touching the cursor, else the statement that the line would run,
// else the contents.
void HelpWindowTest::entryAtCursor_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("expected");
  // The keyword around the cursor.
  QTest::addRow("inside a statement") << "drwline(0,0,10,10,1)" << 3 << "drwline";
  // Column 7 lies between the last letter and the bracket: a cursor at the end of a keyword still
  // counts as on it.
  QTest::addRow("just after it") << "drwline(0,0,10,10,1)" << 7 << "drwline";
  QTest::addRow("in any letter case") << "  DrwBox(1,1,5,5,2)" << 2 << "drwbox";
  QTest::addRow("the word, not the dispatch's choice")
      << "filesrc(f,work/copy.csv)" << 2 << "filesrc";
  // In this line "copy" fills columns 15 to 18, so 17 is inside it. Column 2 of the same line is
  // inside "filesrc", and column 9, before the comma, touches neither.
  QTest::addRow("the other keyword of the line") << "filesrc(f,work/copy.csv)" << 17 << "copy";
  QTest::addRow("a block opener") << "if/(a=1)" << 1 << "if";
  QTest::addRow("an operator in it") << "if/(a=1)" << 5 << "assign";
  QTest::addRow("the longest marker") << "/endif" << 0 << "endif";
  QTest::addRow("a loop's end") << "/back" << 3 << "back";
  QTest::addRow("a system statement") << "!reboot" << 4 << "reboot";
  QTest::addRow("addition") << "a+1" << 2 << "add";
  // Else the statement that the dispatch chooses for the line.
  QTest::addRow("on a comma: the dispatch's copy") << "filesrc(f,work/copy.csv)" << 9 << "copy";
  // Column 10 is between the digits of the first 10. No keyword is there, so the line's own
  // statement answers.
  QTest::addRow("on a parameter") << "drwline(0,0,10,10,1)" << 10 << "drwline";
  // The text is 10 characters and 3 blanks long, so column 13 is the very end of the line, the
  // largest column a cursor can have here.
  QTest::addRow("past the line's text") << "msg(hello)   " << 13 << "msg";
  QTest::addRow("a marker takes the line first") << "  x /elseall" << 1 << "elseall";
  // Although the line contains msg, it runs no statement, so the fallback to the line's statement
  // finds nothing.
  QTest::addRow("a macro line runs nothing") << "##k=msg(x)" << 0 << "contents";
  // Else the contents.
  QTest::addRow("no keyword") << "hello" << 2 << "contents";
  QTest::addRow("an empty line") << "" << 0 << "contents";
}

void HelpWindowTest::entryAtCursor() {
  QFETCH(QString, line);
  QFETCH(int, column);
  QFETCH(QString, expected);
  // The namespace is needed: inside the class the plain name means this test slot, which hides the
  // function under test.
  QCOMPARE(idOf(wendro::entryAtCursor(fromQString(line), static_cast<size_t>(column))), expected);
}

void HelpWindowTest::f1InTheTextAreaOpensTheEntryForTheCursor() {
  EditorFixture f;
  ProgramEdit& edit = f.editor->edit();
  f.editor->setProgramText(u"bell\r\nfilesrc(f,work/copy.csv)\r\n");
  const struct {
    int column;
    const char* expected;
  } presses[] = {{2, "filesrc"}, {9, "copy"}};
  // The second press finds the window already open, so it checks that F1 changes the entry there
  // too, not only on first opening.
  for (const auto& press : presses) {
    // The help window may have taken the focus in the round before. Activation needs the event
    // loop, so the test waits for the focus before it sends the key.
    f.editor->activateWindow();
    edit.setFocus();
    QTRY_VERIFY(edit.hasFocus());
    placeCursor(edit, 1, press.column);
    QTest::keyClick(&edit, Qt::Key_F1);
    HelpWindow& help = f.editor->helpWindow();
    QTRY_VERIFY(help.isVisible());
    QCOMPARE(idOf(help.shownEntry()), QString::fromUtf8(press.expected));
  }
  // F1 stays in the text area: neither the text nor the cursor moved.
  QCOMPARE(f.editor->programText(), Text(u"bell\r\nfilesrc(f,work/copy.csv)\r\n"));
  // 9 is the column set for the last press.
  QCOMPARE(edit.textCursor().positionInBlock(), 9);
}

void HelpWindowTest::referenceEntryShowsOneWindowOnWhatItShowedLast() {
  EditorFixture f;
  QCOMPARE(f.editor->action("Reference")->shortcut(), QKeySequence(Qt::Key_F1));
  f.trigger("Reference");
  HelpWindow& help = f.editor->helpWindow();
  QTRY_VERIFY(help.isVisible());
  QCOMPARE(help.objectName(), QStringLiteral("Reference"));
  QCOMPARE(help.shownEntry(), nullptr);
  help.showEntry(entry("msg"));
  // Closing only hides the window: the same reference is used again below, and the entry shown
  // must survive.
  help.close();
  f.trigger("Reference");
  QTRY_VERIFY(help.isVisible());
  QCOMPARE(idOf(help.shownEntry()), QStringLiteral("msg"));
  int windows = 0;
  // The list of top-level widgets includes hidden ones, so a second window left behind unseen
  // would be counted as well.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("Reference")) ++windows;
  }
  QCOMPARE(windows, 1);
  // The window closes with the editor.
  f.editor->close();
  QVERIFY(f.ended);
  QVERIFY(!help.isVisible());
}

void HelpWindowTest::linksAndTheHistory() {
  // No example is opened here, so the callback that receives the example's text does nothing.
  HelpWindow help([](const Text&) {});
  help.show();
  // The clicks below are aimed at screen positions, which need a window that has been laid out and
  // shown.
  QVERIFY(QTest::qWaitForWindowExposed(&help));
  auto* text = help.findChild<QTextBrowser*>(QStringLiteral("ReferenceText"));
  auto* back = help.findChild<QPushButton*>(QStringLiteral("Back"));
  auto* forward = help.findChild<QPushButton*>(QStringLiteral("Forward"));
  QVERIFY(text && back && forward);
  QVERIFY(!back->isEnabled() && !forward->isEnabled());

  // From the contents to a statement, from there to another and to a page.
  clickLink(*text, QStringLiteral("drwline"));
  QCOMPARE(idOf(help.shownEntry()), QStringLiteral("drwline"));
  QVERIFY(help.windowTitle().startsWith(QStringLiteral("drwline - ")));
  clickLink(*text, QStringLiteral("drwbox"));
  QCOMPARE(idOf(help.shownEntry()), QStringLiteral("drwbox"));
  clickLink(*text, QStringLiteral("palette"));
  QCOMPARE(idOf(help.shownEntry()), QStringLiteral("palette"));

  // The history is now contents, drwline, drwbox, palette. Two steps back reach drwline, and one
  // forward reaches drwbox.
  back->click();
  back->click();
  QCOMPARE(idOf(help.shownEntry()), QStringLiteral("drwline"));
  QVERIFY(forward->isEnabled());
  forward->click();
  QCOMPARE(idOf(help.shownEntry()), QStringLiteral("drwbox"));
  // A new step forgets what was ahead.
  clickLink(*text, QStringLiteral("drwcircle"));
  // From drwbox the new step drops palette, leaving contents, drwline, drwbox, drwcircle. Three
  // steps back therefore end at the contents.
  QVERIFY(!forward->isEnabled());
  help.goBack();
  help.goBack();
  help.goBack();
  QCOMPARE(help.shownEntry(), nullptr);
  QVERIFY(!back->isEnabled());
  // Called directly, since a click on the disabled button would do nothing. A step back at the
  // start of the history must change nothing.
  help.goBack();
  QCOMPARE(help.shownEntry(), nullptr);
  help.findChild<QPushButton*>(QStringLiteral("Contents"))->click();
  QCOMPARE(help.shownEntry(), nullptr);
}

// The found and notFound columns name only some ids, not the full result, so new entries in the
// reference don't break the rows.
void HelpWindowTest::searchFilters_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("found");
  QTest::addColumn<QStringList>("notFound");
  QTest::addRow("keyword, capitals")
      << "DRW" << QStringList{"drwline", "drwbox", "drwcircle"} << QStringList{"msg", "syntax"};
  QTest::addRow("summary in Japanese") << "直線" << QStringList{"drwline"} << QStringList{"drwbox"};
  // In half-width kana a voiced sound takes two characters, the kana and its mark, where the
  // full-width form has one. Folding one character at a time isn't enough to match them.
  QTest::addRow("half-width kana") << "ﾒｯｾｰｼﾞﾎﾞｯｸｽ" << QStringList{"msg"} << QStringList{"drwline"};
  // Excluding "go" shows that the letters count and not just the slash.
  QTest::addRow("full-width Latin") << "ＩＦ／" << QStringList{"if"} << QStringList{"go"};
  QTest::addRow("a page's title") << "サンプル" << QStringList{"samples"} << QStringList{"drwline"};
  QTest::addRow("nothing") << "zzzzz" << QStringList{} << QStringList{"drwline", "samples"};
}

void HelpWindowTest::searchFilters() {
  QFETCH(QString, typed);
  QFETCH(QStringList, found);
  QFETCH(QStringList, notFound);
  HelpWindow help([](const Text&) {});
  // Taken before anything is typed, to compare with the list again once the search is cleared.
  const QStringList everything = idsOf(help.listedEntries());
  QCOMPARE(everything, idsOf(reference::contents()));
  auto* search = help.findChild<QLineEdit*>(QStringLiteral("Search"));
  // As an input method gives the text typed.
  search->insert(typed);
  const QStringList listed = idsOf(help.listedEntries());
  for (const QString& id : found) QVERIFY2(listed.contains(id), qPrintable(id));
  for (const QString& id : notFound) QVERIFY2(!listed.contains(id), qPrintable(id));
  // Enter shows the first entry found.
  QTest::keyClick(search, Qt::Key_Return);
  // With no match, Enter leaves the contents shown; the test for an empty list also keeps
  // listed[0] from being read out of range.
  QCOMPARE(idOf(help.shownEntry()), listed.isEmpty() ? QStringLiteral("contents") : listed[0]);
  search->clear();
  QCOMPARE(idsOf(help.listedEntries()), everything);
}

void HelpWindowTest::exampleButtonPutsTheExampleInAsNewDoes() {
  EditorFixture f;
  const Text saved = f.file("mine.prg", "msg(mine)\r\n");
  f.open(saved);
  f.trigger("Reference");
  HelpWindow& help = f.editor->helpWindow();
  auto* open = help.findChild<QPushButton*>(QStringLiteral("OpenExample"));
  // This entry has no example, so the button must be disabled rather than open an empty program.
  help.showEntry(entry("editor"));
  QVERIFY(!open->isEnabled());
  const reference::Entry* drwline = entry("drwline");
  help.showEntry(drwline);
  QVERIFY(open->isEnabled());
  const Text example = exampleProgramText(*drwline);
  QVERIFY(example.ends_with(u")\r\n"));

  // Changed text: ConfirmSave, whose Cancel keeps the text.
  f.editor->setProgramText(u"msg(changed)\r\n");
  f.fake.dialogs.answers.push_back(Answer::Cancel);
  open->click();
  // Compares the whole list of questions, so it also proves that opening the file and the window
  // asked nothing.
  QCOMPARE(f.fake.dialogs.texts(), std::vector<Text>{Text(editor_text::kSaveQuestion)});
  QCOMPARE(f.fake.dialogs.boxes[0].buttons, Buttons::YesNoCancel);
  QCOMPARE(f.editor->programText(), Text(u"msg(changed)\r\n"));
  QCOMPARE(f.editor->CurrentPath(), saved);
  QVERIFY(f.editor->Changed());

  // No: the example as a new program, never saved.
  f.fake.dialogs.answers.push_back(Answer::No);
  open->click();
  QCOMPARE(f.editor->programText(), example);
  // An empty path marks a program without a file. That is what makes the later save ask for a
  // place instead of writing over mine.prg.
  QCOMPARE(f.editor->CurrentPath(), Text());
  QVERIFY(!f.editor->Changed());
  QCOMPARE(f.caption(), toQString(editor_text::kCaptionNew));
  // Answering No must discard the changed text, not write it: the file on disk still has its first
  // content.
  QCOMPARE(EditorFixture::bytes(saved), QByteArray("msg(mine)\r\n"));

  // Unchanged text is replaced without a question; saving asks where.
  const size_t asked = f.fake.dialogs.boxes.size();
  help.showEntry(entry("msg"));
  open->click();
  QCOMPARE(f.fake.dialogs.boxes.size(), asked);
  QCOMPARE(f.editor->programText(), exampleProgramText(*entry("msg")));
  f.trigger("OVERWRITE");
  QCOMPARE(f.fileDialogs.requests.back().kind, FileDialogKind::Save);
}

void HelpWindowTest::examplesMenuListsEveryProgram() {
  EditorFixture f(std::nullopt, true, kExamplesFolder);
  QAction* examples = f.editor->action("Examples");
  QVERIFY(examples && examples->menu() && examples->isEnabled());
  QCOMPARE(examples->text(), toQString(editor_text::kExamples));
  QStringList names;
  for (QAction* listed : examples->menu()->actions()) {
    names << listed->objectName();
    // The editor's lookup by name must give the very action in the menu, since f.trigger depends
    // on it.
    QCOMPARE(f.editor->action(listed->objectName()), listed);
  }
  QStringList expected;
  for (const QString& file : programsIn(kExamplesFolder)) {
    // completeBaseName cuts only the last extension, so "a.b.prg" would give "Example_a.b".
    expected << QStringLiteral("Example_") + QFileInfo(file).completeBaseName();
  }
  // Without this, an empty or wrong folder would give two empty lists, and the comparison below
  // would pass.
  QVERIFY(expected.contains(QStringLiteral("Example_hello")));
  QCOMPARE(names, expected);
  // Every shipped example is described in Japanese, from the reference's list of them.
  for (const ExampleProgram& example : findExamples(kExamplesFolder)) {
    QVERIFY2(!example.description.empty(), qPrintable(example.fileName));
    // Kana and kanji lie at U+3000 or above, so one such character tells a Japanese description
    // from a plain Latin one.
    QVERIFY(std::ranges::any_of(example.description, [](char16_t c) { return c >= 0x3000; }));
    QCOMPARE(f.editor->action(QString::fromStdString(example.controlName))->text(),
             toQString(exampleCaption(example)));
  }
  // The first 9 characters are the 8 of the file name and the full-width colon that parts it from
  // the description.
  QCOMPARE(f.editor->action("Example_quiz")->text().left(9), QStringLiteral("quiz.prg："));

  // The help menu: Version first, then the entries that follow it.
  QStringList help;
  for (QAction* shown : f.editor->menuBar()->actions().last()->menu()->actions()) {
    help << (shown->isSeparator() ? QStringLiteral("-") : shown->objectName());
  }
  QCOMPARE(help, (QStringList{"Version", "-", "Reference", "Examples"}));
}

void HelpWindowTest::examplesOpenAsNewPrograms() {
  EditorFixture f(std::nullopt, true, kExamplesFolder);
  const QString quiz = QDir(kExamplesFolder).filePath(QStringLiteral("quiz.prg"));
  // Read before the editor touches the file, for the comparison of bytes at the end of the test.
  const QByteArray shipped = EditorFixture::bytes(fromQString(quiz));
  f.trigger("Example_quiz");
  QVERIFY(f.fake.dialogs.boxes.empty());
  QCOMPARE(f.editor->programText(), fileText(quiz));
  QCOMPARE(f.editor->CurrentPath(), Text());
  QVERIFY(!f.editor->Changed());
  QCOMPARE(f.caption(), toQString(editor_text::kCaptionNew));

  // Changed text: Cancel keeps it, No takes the example.
  f.editor->setProgramText(u"msg(changed)\r\n");
  f.fake.dialogs.answers.push_back(Answer::Cancel);
  f.trigger("Example_kuku");
  QCOMPARE(f.editor->programText(), Text(u"msg(changed)\r\n"));
  f.fake.dialogs.answers.push_back(Answer::No);
  f.trigger("Example_kuku");
  QCOMPARE(f.editor->programText(),
           fileText(QDir(kExamplesFolder).filePath(QStringLiteral("kuku.prg"))));
  // Two questions for three examples opened: the first one replaced unchanged text and asked
  // nothing.
  QCOMPARE(f.fake.dialogs.texts(),
           (std::vector<Text>{Text(editor_text::kSaveQuestion), Text(editor_text::kSaveQuestion)}));

  // Saving asks for a place: the shipped copy is never written.
  f.editor->setProgramText(u"msg(edited example)\r\n");
  f.trigger("OVERWRITE");
  QCOMPARE(f.fileDialogs.requests.back().kind, FileDialogKind::Save);
  QCOMPARE(EditorFixture::bytes(fromQString(quiz)), shipped);
}

// The order of steps matters: the folders start without programs, then the installed place gets
// one, then bin/. Each step adds a place that is to be preferred to the one before.
void HelpWindowTest::examplesFolderBesideOrInstalled() {
  QTemporaryDir root;
  for (const char* folder : {"bin", "lib/wendro", "share/wendro/examples", "other/place/bin"}) {
    QDir(root.path()).mkpath(QLatin1String(folder));
  }
  const auto path = [&](const char* relative) { return root.filePath(QLatin1String(relative)); };
  const auto touch = [&](const char* relative) {
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. The files stay empty, since only their names matter here.
    QFile(path(relative)).open(QIODevice::WriteOnly);
  };
  // Without a program in the folder, nothing is found: not even in the current one.
  QCOMPARE(examplesFolder(path("bin")), QString());
  // QDir takes an empty path for the current folder. With the shipped programs there, a search
  // that passed the empty path on would find them.
  QDir::setCurrent(kExamplesFolder);
  QVERIFY(findExamples(QString()).empty());
  // Installed beside bin/ or lib/wendro/.
  touch("share/wendro/examples/hello.prg");
  QCOMPARE(examplesFolder(path("bin")), path("share/wendro/examples"));
  QCOMPARE(examplesFolder(path("lib/wendro")), path("share/wendro/examples"));
  // The share folder is looked for relative to the given folder. Seen from other/place/bin, the
  // one under the root is too far up to count.
  QCOMPARE(examplesFolder(path("other/place/bin")), QString());
  // Programs beside the editor come first, whatever the case of their extension.
  touch("bin/Beside.PRG");
  QCOMPARE(examplesFolder(path("bin")), path("bin"));
  // The name keeps the case of the file name and loses the extension, even when that is in
  // capitals.
  QCOMPARE(findExamples(path("bin")).front().controlName, std::string("Example_Beside"));
  // An editor without examples has the entry, disabled.
  EditorFixture f(std::nullopt, true, path("other/place/bin"));
  QVERIFY(f.editor->action("Examples")->menu()->actions().isEmpty());
  QVERIFY(!f.editor->action("Examples")->isEnabled());
}

// A program's title is the first line of a comment that opens it, up to a full-width colon if
// there is one. Blanks may come before the comment, but a statement before it means no title.
void HelpWindowTest::descriptionsOfPrograms() {
  const struct {
    TextView program;
    TextView title;
  } comments[] = {
      {u"/* 自作のゲーム：説明 */\r\nbell\r\n", u"自作のゲーム"},
      {u"  /* Draws a box.\r\n   more */\r\n", u"Draws a box."},
      {u"bell\r\n/* not first */\r\n", u""},
      {u"", u""},
  };
  for (const auto& comment : comments) QCOMPARE(commentTitle(comment.program), comment.title);
  QCOMPARE(listedDescription(QStringLiteral("nothing.prg")), Text());

  QTemporaryDir folder;
  // The file is closed when the lambda returns, so its bytes are on disk before findExamples reads
  // them.
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(QLatin1String(name)));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  };
  write("b&w.prg", "bell\r\n");
  // The Japanese is given as Shift JIS bytes, not UTF-8, so the title is right only if the file is
  // decoded as a program. The x after the colon must not appear in the caption.
  write("mine.prg", QByteArray("/* ") + QByteArray("\x8e\xa9\x8d\xec", 4) + "\x81\x46x */\r\n");
  const std::vector<ExampleProgram> found = findExamples(folder.path());
  // Stops the test before found[0] and found[1] are read if a file is missing. They are expected
  // in the order of their names.
  QCOMPARE(found.size(), size_t{2});
  // A single & in a menu text marks the shortcut letter and isn't shown, so it must be doubled.
  // Without a title the caption is the file name alone, with no colon.
  QCOMPARE(toQString(exampleCaption(found[0])), QStringLiteral("b&&w.prg"));
  QCOMPARE(toQString(exampleCaption(found[1])), QStringLiteral("mine.prg：自作"));
}

// Makes the QApplication before the test object, as widgets can't exist without one. The include
// below is needed because a class with Q_OBJECT is defined in this source file rather than in a
// header.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
