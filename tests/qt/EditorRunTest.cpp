// The editor's runs, run options, settings, status window, menus, printing, version window,
// command line, font and colours, and the commands a headless editor reads.
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

#include "EditorFixture.h"
#include "editor/EditorTexts.h"
#include "editor/InputCommands.h"
#include "editor/LogoWindows.h"
#include "editor/Printout.h"
#include "unit/FifoPartner.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// The editor that the actions run at the engine's yields act on.
EditorWindow* g_editor = nullptr;
// The yield actions in these tests are lambdas without captures, so they reach the editor through
// g_editor and leave what they saw in globals such as this one. A test that uses it sets it to
// false before the run, so a value from an earlier run cannot pass for a new one.
bool g_minimisedDuringRun = false;
// The caption of RUN, and whether a run is in progress, where the editor was looked at.
QStringList g_looks;

// Adds one entry made of the place, the caption of RUN and the engine's state, for example "box 終了
// running". It reads g_editor, which must point at the live editor of the current test.
void lookAtRun(const char* where) {
  g_looks << QLatin1String(where) + QLatin1Char(' ') + g_editor->action("RUN")->text() +
                 (g_editor->engine().running() ? QStringLiteral(" running")
                                               : QStringLiteral(" idle"));
}

// Opens the store anew for each lookup, so it is meant for use after the editor has closed and
// written its settings. A key that is absent gives an empty string, which compares unequal to the
// values expected here.
QString storeValue(const QString& folder, const char* key) {
  QSettings store(settingsFile(folder), QSettings::IniFormat);
  return store.value(QStringLiteral("Settings/") + QLatin1String(key)).toString();
}

// Replaces the whole store by the given keys. Keys left out are absent at the next start, so the
// editor uses its defaults for them. It must be called before the fixture is built, as the editor
// takes its settings at the start.
void writeStore(const QString& folder,
                std::initializer_list<std::pair<const char*, const char*>> values) {
  // Removed before QSettings opens it: otherwise keys from an earlier store would stay beside the
  // new ones.
  QFile::remove(settingsFile(folder));
  // The values reach the file at the latest when this object is destroyed at the end of the
  // function, before any editor starts over the store.
  QSettings store(settingsFile(folder), QSettings::IniFormat);
  for (const auto& [key, value] : values) {
    store.setValue(QStringLiteral("Settings/") + QLatin1String(key), QString::fromUtf8(value));
  }
}

}  // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. A slot whose name
// ends in _data is no test itself: it fills the table of rows with which the test of the same name
// is run.
class EditorRunTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and again before each data row. The folder in
  // m_settings is shared by the whole class, so without it the settings written as one test closes
  // its editor would be read by the next. It is not called between two fixtures inside one test,
  // which is what lets those tests check a restart.
  void init() { startWithNoSettingsIn(m_settings.path()); }

  void menusAreThoseOfTheSystem();
  void runCaptionsAndEndMessage();
  void runCaptionFollowsThePhase();
  void optionsToggledDuringARunReachTheEngine();
  void runMinimisesTheEditorWhenAsked();
  void newDuringARunStopsItFirst();
  void exitDuringARunStopsItFirst();
  void editingDuringARunDoesNotChangeIt();
  void errorModeEntries();
  void firstStartWithAnEmptyStore();
  void maximisedCloseKeepsTheNormalPlace();
  void storedErrorModeOutOfRange();
  void unreadableValuesGiveTheDefaults();
  void settingsFileThatIsNoFileIsLeftAlone();
  void positionOffEveryScreenOpensOnThePrimaryOne();
  void fontAndOptionsSurviveARestart();
  void settingsAtTheirBoundsSurviveARestart_data();
  void settingsAtTheirBoundsSurviveARestart();
  void statusText();
  void statusWindowDuringARun();
  void statusWindowBetweenRuns();
  void printsToAPdfFile();
  void withoutAPrinterOffersAPdfFile();
  void versionWindowDisablesTheEditorUntilClosed_data();
  void versionWindowDisablesTheEditorUntilClosed();
  void splashClosedGoesOnAtOnce();
  void commandLineSetting();
  void fontDialogAndColours();
  void makeExeWithoutAPathAsksToSaveFirst();
  void makeExeHandsTheTextToTheBuilder();
  void aboutEditing();
  void commandsFromInput();
  void commandsFromInputWaitForTheRun();

 private:
  QTemporaryDir m_settings;
};

// Flattens the menu bar into a list of lines and compares it whole, so a changed caption, order,
// shortcut, separator or initial check mark shows up here. A menu is its title in brackets; an
// entry is its object name, its text, its shortcut if it has one and its check mark if it is
// checkable.
void EditorRunTest::menusAreThoseOfTheSystem() {
  EditorFixture f;
  QStringList shown;
  for (QAction* menu : f.editor->menuBar()->actions()) {
    shown << QStringLiteral("[") + menu->text() + QStringLiteral("]");
    for (QAction* entry : menu->menu()->actions()) {
      // A separator has no name or text worth comparing, so it becomes "-" and the rest of the
      // loop is passed over.
      if (entry->isSeparator()) {
        shown << QStringLiteral("-");
        continue;
      }
      QString line = entry->objectName() + QLatin1Char(' ') + entry->text();
      if (!entry->shortcut().isEmpty()) line += QLatin1Char(' ') + entry->shortcut().toString();
      // Only checkable entries get a mark, so " [ ]" means switched off, while an entry without a
      // mark cannot be checked at all. The marks expected below are those of a start with an empty
      // store.
      if (entry->isCheckable())
        line += entry->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
      shown << line;
    }
  }
  // The object names come first because the other tests and the commands read from input address
  // the entries by them. Renaming an entry therefore breaks more than this list.
  const QStringList expected = {"[ﾌｧｲﾙ]",
                                "NEWFILE 新規ﾌｧｲﾙ (&N)",
                                "FILEOPEN ﾌｧｲﾙを開く (&O)",
                                "OVERWRITE ﾌｧｲﾙを上書き保存 (&S) Ctrl+S",
                                "SAVEAS 名前を付けて保存 (&A)",
                                "-",
                                "MakeEXE EXE ﾌｧｲﾙの作成 (&K)",
                                "-",
                                "PRINTOUT 印刷 (&P)",
                                "-",
                                "end Kelpa Wendro の終了 (&X)",
                                "[編集]",
                                "HenCut 切り取り (&T) Ctrl+X",
                                "HenCopy ｺﾋﾟｰ (&C) Ctrl+C",
                                "HenPaste 貼り付け (&P) Ctrl+P",
                                "HenDelete 削除 (&L) Ctrl+L",
                                "-",
                                "AboutHensyu 編集機能について (&A)",
                                "[実行]",
                                "RUN 開始 (&S) F5",
                                "-",
                                "Errorneglect ｴﾗｰを無視して実行 [ ]",
                                "Errormessage ｴﾗｰ時にﾒｯｾｰｼﾞのみ表示 [ ]",
                                "Errorstop ｴﾗｰ時に停止 [x]",
                                "-",
                                "Formin 実行時にｴﾃﾞｨｯﾄﾌｫｰﾑを最小化 [x]",
                                "Endmessage 実行終了時にﾒｯｾｰｼﾞを表示 [x]",
                                "[設定]",
                                "SSWnd ｽﾃｰﾀｽｳｨﾝﾄﾞｳの表示 [ ]",
                                "CmdLine ｺﾏﾝﾄﾞﾗｲﾝの設定 (&C)",
                                "-",
                                "SETFONT ﾌｫﾝﾄの指定 (&F)",
                                "-",
                                "syscol 配色（ｼｽﾃﾑ） (&S)",
                                "doscol 配色（MS-DOSｼｪﾙ） (&M)",
                                "[検索]",
                                "Find 検索 (&F) Ctrl+F",
                                "FindNext 次を検索 (&N) F3",
                                "Replace 置換 (&R) Ctrl+H",
                                "-",
                                "GotoLine 指定行へ移動 (&G) Ctrl+G",
                                "[表示]",
                                "ShowLineNumbers 行番号 (&L) [x]",
                                "ShowColours 色分け (&C) [x]",
                                "ShowMarks 注意の波線 (&M) [x]",
                                "-",
                                "EncodingCp932 Shift-JIS (CP932) で保存 (&S) [x]",
                                "EncodingUtf8 UTF-8 で保存 (&U) [ ]",
                                "[ﾃﾞﾊﾞｯｸﾞ]",
                                "FailureLine ｴﾗｰの行へ移動 (&E)",
                                "NextMark 次の注意行へ移動 (&N)",
                                "-",
                                "BreakToggle ﾌﾞﾚｰｸﾎﾟｲﾝﾄの設定/解除 (&B) F9",
                                "StepOne ｽﾃｯﾌﾟ実行 (&S) F8",
                                "ContinueRun 続行 (&C) F6",
                                "[ﾍﾙﾌﾟ]",
                                "Version ﾊﾞｰｼﾞｮﾝ情報 (&Z)",
                                "-",
                                "Reference ﾘﾌｧﾚﾝｽ (&R) F1",
                                "Examples ｻﾝﾌﾟﾙ (&E)"};
  QCOMPARE(shown, expected);
}

void EditorRunTest::runCaptionsAndEndMessage() {
  EditorFixture f;
  QCOMPARE(f.editor->action("RUN")->text(), QStringLiteral("開始 (&S)"));
  f.editor->setProgramText(u"msg(hello,title)\r\n");
  f.trigger("RUN");
  // The caption does not go back to the 開始 (&S) it had before the first run: once a run has ended
  // it reads 実行.
  QCOMPARE(f.editor->action("RUN")->text(), QStringLiteral("実行"));
  QCOMPARE(f.fake.dialogs.texts(), (std::vector<Text>{u"hello", u"実行終了"}));
  QCOMPARE(f.fake.dialogs.boxes[1].title, Text(u"Kelp Wendro"));
  // Switches the end message off, since it is on by default. The second run then adds only "hello"
  // to the texts, which makes three in all and not four.
  f.editor->action("Endmessage")->trigger();
  f.trigger("RUN");
  QCOMPARE(f.fake.dialogs.texts(), (std::vector<Text>{u"hello", u"実行終了", u"hello"}));
  // The run took the text of EDIT, as the store shows.
  QVERIFY(f.fake.files.store().find(u"msg(hello,title)") != Text::npos);
}

void EditorRunTest::runCaptionFollowsThePhase() {
  const struct {
    RunPhase phase;
    const char* caption;
  } captions[] = {{RunPhase::Idle, "実行"},
                  {RunPhase::Preprocessing, "終了"},
                  {RunPhase::Running, "終了"},
                  {RunPhase::Paused, "終了"},
                  {RunPhase::Ending, "終了"}};
  // A phase added to RunPhase without a row in this table stops the build here, so the caption of
  // each phase stays covered.
  static_assert(std::size(captions) == kRunPhaseCount);
  for (const auto& c : captions) {
    QCOMPARE(toQString(runCaption(c.phase)), QString::fromUtf8(c.caption));
  }
  // Seen from inside two runs: at the first yield, in the program's box, in the end message.
  EditorFixture f;
  // Set before the first lookAtRun and before RUN is triggered, as both look at the editor through
  // it.
  g_editor = f.editor.get();
  g_looks.clear();
  lookAtRun("before");
  f.editor->setProgramText(u"msg(inside,t)\r\n");
  // Runs while a box is open. The box in question is the last one recorded, so its text tells the
  // program's own box from the end message.
  f.fake.dialogs.whileOpen = [&f] {
    lookAtRun(f.fake.dialogs.boxes.back().text == u"inside" ? "box" : "end message");
  };
  // Two runs, because the first starts from the caption 開始 (&S) and the second from 実行. Both must
  // give the same four looks. The yield action is set again for each run.
  for (int run = 0; run < 2; ++run) {
    f.fake.windows.atYield = {[](HostEvents&) { lookAtRun("first yield"); }};
    f.trigger("RUN");
    lookAtRun("after");
  }
  // By the time the end message is open the run is already over: the engine is idle and the
  // caption has changed back to 実行, while in the program's own box it still reads 終了.
  const QStringList once = {"first yield 終了 running", "box 終了 running", "end message 実行 idle",
                            "after 実行 idle"};
  QCOMPARE(g_looks, QStringList{"before 開始 (&S) idle"} + once + once);
}

void EditorRunTest::optionsToggledDuringARunReachTheEngine() {
  EditorFixture f;
  g_editor = f.editor.get();
  QVERIFY(f.editor->engine().runOptions().minimiseWhileRunning);
  QVERIFY(f.editor->engine().runOptions().endMessage);
  QVERIFY(!f.editor->engine().runOptions().statusWindow);
  f.editor->setProgramText(u"a=1\r\nmsg(box,t)\r\nb=2\r\nc=3\r\n");
  // Both flags start at the value that fails the checks after the run, so a box that never opens
  // fails the test instead of passing unnoticed.
  bool minimised = false;
  bool refreshedBefore = true;
  f.fake.dialogs.whileOpen = [&] {
    f.fake.dialogs.whileOpen = nullptr;
    minimised = f.editor->isMinimized();
    // The status window is off until the box opens, so its content must still be empty here even
    // though a=1 has been executed.
    refreshedBefore = !f.editor->statusWindow().content().empty();
    for (const char* entry : {"SSWnd", "Endmessage", "Formin"}) f.editor->action(entry)->trigger();
    const RunOptions options = f.editor->engine().runOptions();
    // Inside the lambda a failed QVERIFY returns from the lambda only. The failure is recorded,
    // but the run and the checks after it still go on.
    QVERIFY(options.statusWindow && !options.endMessage && !options.minimiseWhileRunning);
  };
  f.trigger("RUN");
  QVERIFY(minimised);
  QVERIFY(!refreshedBefore);
  // The status window was refreshed before each statement after the box; no end message; the
  // editor is left minimised, Formin being off as the run ended.
  const Text shown = f.editor->statusWindow().content();
  // The last refresh comes before c=3 runs, so a and b have their values and c is still empty.
  QVERIFY(shown.starts_with(u"a=1\rb=2\rc=\r"));
  // c=3 is the fourth line, yet the text says 5: when the window is refreshed, the line number
  // already stands one past the statement about to run.
  QVERIFY(shown.ends_with(u"\rline: 5"));
  QCOMPARE(f.fake.dialogs.texts(), (std::vector<Text>{u"box"}));
  QVERIFY(f.editor->isMinimized());
  // Loaded settings reach the engine too.
  f.editor->close();
  // Starts over the same store as the editor just closed. Formin and Endmessage were toggled off
  // during the run and written on closing, so this engine must have both off without any entry
  // being triggered.
  EditorFixture again;
  QVERIFY(!again.editor->engine().runOptions().minimiseWhileRunning);
  QVERIFY(!again.editor->engine().runOptions().endMessage);
}

// Runs the same program with Formin on and off. The editor must be minimised during the run just
// when Formin is on, and must not be minimised afterwards in either case.
void EditorRunTest::runMinimisesTheEditorWhenAsked() {
  for (const bool formin : {true, false}) {
    EditorFixture f;
    g_editor = f.editor.get();
    g_minimisedDuringRun = false;
    // setChecked gives the entry a known state whatever it was before, where trigger would only
    // flip it.
    f.editor->action("Formin")->setChecked(formin);
    f.editor->setProgramText(u"drwline(0,0,1,1,1)\r\n");
    // The first yield is let pass. The look is taken at the second, which the drawing statement
    // brings about, when the program is under way.
    f.fake.windows.atYield = {[](HostEvents&) {},
                              [](HostEvents&) { g_minimisedDuringRun = g_editor->isMinimized(); }};
    f.trigger("RUN");
    QCOMPARE(g_minimisedDuringRun, formin);
    QVERIFY(!f.editor->isMinimized());
  }
}

// Calls NewFile from inside a run. The bell after the drawing statement shows whether the run
// really stopped: if it had gone on, a "beep" request would be among the sounds.
void EditorRunTest::newDuringARunStopsItFirst() {
  EditorFixture f;
  g_editor = f.editor.get();
  f.editor->setProgramText(u"drwline(0,0,1,1,1)\r\nbell\r\n");
  f.fake.dialogs.answers.push_back(Answer::No);  // the text is not saved
  f.fake.windows.atYield = {[](HostEvents&) {}, [](HostEvents&) { g_editor->NewFile(); }};
  f.trigger("RUN");
  // The run stopped after the drawing statement, ended, and then New went on.
  QVERIFY(f.fake.sound.requests.end() ==
          std::find(f.fake.sound.requests.begin(), f.fake.sound.requests.end(), Text(u"beep")));
  // The order matters as much as the texts: the end message comes before the question about
  // saving, so the run was over before New touched the text.
  QCOMPARE(f.fake.dialogs.texts(),
           (std::vector<Text>{u"実行終了", Text(editor_text::kSaveQuestion)}));
  QCOMPARE(f.editor->programText(), Text());
  QCOMPARE(f.editor->action("RUN")->text(), QStringLiteral("実行"));
}

// As with New, but the window is closed during the run. The close has to stop the run first and
// then still go through, without a second request to close.
void EditorRunTest::exitDuringARunStopsItFirst() {
  EditorFixture f;
  g_editor = f.editor.get();
  f.editor->setProgramText(u"drwline(0,0,1,1,1)\r\nbell\r\n");
  QVERIFY(f.editor->Save() == false);  // no name: the save dialog is cancelled
  f.fake.windows.atYield = {[](HostEvents&) {}, [](HostEvents&) { g_editor->close(); }};
  f.fake.dialogs.answers = {Answer::No};
  f.trigger("RUN");
  // The fixture's flag shows that the close was carried out after the run and not merely refused
  // because a run was in progress.
  QVERIFY(f.ended);
  // The end message is the first box, ahead of the question that is answered No.
  QCOMPARE(f.fake.dialogs.texts().front(), Text(u"実行終了"));
}

// A run works on the text it took when it started. The text is replaced at the second yield,
// before msg is reached, and the box must still say "first".
void EditorRunTest::editingDuringARunDoesNotChangeIt() {
  EditorFixture f;
  g_editor = f.editor.get();
  f.editor->setProgramText(u"drwline(0,0,1,1,1)\r\nmsg(first,t)\r\n");
  f.fake.windows.atYield = {[](HostEvents&) {},
                            [](HostEvents&) { g_editor->setProgramText(u"msg(second,t)\r\n"); }};
  f.trigger("RUN");
  QCOMPARE(f.fake.dialogs.texts().front(), Text(u"first"));
}

// The three entries behave like radio buttons: triggering one sets the engine's mode and unchecks
// the other two. Errorneglect comes twice, so it is reached both from Errormessage and from
// Errorstop.
void EditorRunTest::errorModeEntries() {
  EditorFixture f;
  const struct {
    const char* entry;
    int mode;
  } cases[] = {{"Errormessage", 0}, {"Errorneglect", 1}, {"Errorstop", 2}, {"Errorneglect", 1}};
  for (const auto& c : cases) {
    f.trigger(c.entry);
    QCOMPARE(f.editor->engine().state().ErrorMode, c.mode);
    for (const char* entry : {"Errormessage", "Errorneglect", "Errorstop"}) {
      // Compared as QByteArray so that the characters decide and not the addresses of the two
      // literals. The check holds for exactly one of the three entries.
      QCOMPARE(f.editor->action(entry)->isChecked(), QByteArray(entry) == c.entry);
    }
  }
}

// Fixes the defaults twice: as the window shows them, and as they are written on closing.
// Positions and sizes are stored in fifteenths of a pixel, so 200 and 100 give 13 and 7 after
// rounding, and 8000 and 6000 give 533 and 400.
void EditorRunTest::firstStartWithAnEmptyStore() {
  {
    EditorFixture f;
    QCOMPARE(f.editor->frameGeometry().topLeft(), QPoint(13, 7));
    QCOMPARE(f.editor->frameGeometry().size(), QSize(533, 400));
    QCOMPARE(f.editor->edit().font().family(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(f.editor->edit().font().pointSizeF(), 12.0);
    QVERIFY(f.editor->action("Formin")->isChecked());
    QVERIFY(f.editor->action("Endmessage")->isChecked());
    QVERIFY(f.editor->action("Errorstop")->isChecked());
    QCOMPARE(f.editor->engine().state().ErrorMode, 2);
    QVERIFY(!f.editor->isMaximized());
    // Closing is what writes the settings, and the end of the block destroys the editor before the
    // store is read.
    f.editor->close();
  }
  const QString folder = m_settings.path();
  const struct {
    const char* key;
    const char* value;
  } written[] = {{"FormXPos", "200"},   {"FormYPos", "100"},  {"FormXSize", "8000"},
                 {"FormYSize", "6000"}, {"Windowstate", "0"}, {"Fontface", "ＭＳ ゴシック"},
                 {"Fontsize", "12"},    {"Endmes", "True"},   {"Formin", "True"},
                 {"Errmes", "2"}};
  // An unmoved window writes back the stored 200, not 13 × 15 = 195. Recomputing the key from
  // pixels at each close would let the place drift. Booleans are written as the words True and
  // False.
  for (const auto& w : written) QCOMPARE(storeValue(folder, w.key), QString::fromUtf8(w.value));
}

// The place kept is the normal frame's: closed maximised, the window keeps the position and
// size it goes back to, and is put there whole at the next start.
void EditorRunTest::maximisedCloseKeepsTheNormalPlace() {
  // Multiples of 15 are used so that no rounding is involved: 3000, 1500, 9000 and 4500 stand for
  // a frame at 200, 100 that is 600 wide and 300 high.
  writeStore(
      m_settings.path(),
      {{"FormXPos", "3000"}, {"FormYPos", "1500"}, {"FormXSize", "9000"}, {"FormYSize", "4500"}});
  {
    EditorFixture f;
    QCOMPARE(f.editor->frameGeometry(), QRect(200, 100, 600, 300));
    f.editor->showMaximized();
    // A change of window state may take effect only once events have been handled, so the test
    // waits for it before closing. Closing too early could store the state as normal.
    QTRY_VERIFY(f.editor->isMaximized());
    f.editor->close();
  }
  const struct {
    const char* key;
    const char* value;
  } kept[] = {{"Windowstate", "2"},
              {"FormXPos", "3000"},
              {"FormYPos", "1500"},
              {"FormXSize", "9000"},
              {"FormYSize", "4500"}};
  // Only Windowstate records that the window was maximised. The other four keys keep the normal
  // frame, not the size of the screen.
  for (const auto& k : kept) QCOMPARE(storeValue(m_settings.path(), k.key), QLatin1String(k.value));
  EditorFixture again;
  QVERIFY(again.editor->isMaximized());
  // Going back to normal after a maximised start must bring back the stored frame, so the editor
  // has to know that place although it did not open in it.
  again.editor->showNormal();
  QTRY_COMPARE(again.editor->frameGeometry(), QRect(200, 100, 600, 300));
}

// 3 can be read as a number but names no error mode. The engine then stays at mode 0 while the
// menu keeps Errorstop checked, so here the menu and the engine differ. An unreadable value such
// as 300 is another case: it gives the default, mode 2.
void EditorRunTest::storedErrorModeOutOfRange() {
  writeStore(m_settings.path(), {{"Errmes", "3"}});
  EditorFixture f;
  QVERIFY(f.editor->action("Errorstop")->isChecked());
  QVERIFY(!f.editor->action("Errormessage")->isChecked());
  QCOMPARE(f.editor->engine().state().ErrorMode, 0);
}

// Each key but Formin holds something its setting cannot take: a word, a number too large for a
// double, a negative size, an unknown window state, a number above 255. Each falls back on its
// own, so the readable Formin=False is still obeyed among the bad ones.
void EditorRunTest::unreadableValuesGiveTheDefaults() {
  writeStore(m_settings.path(), {{"FormXPos", "left"},
                                 {"FormYPos", "1e400"},
                                 {"FormXSize", "-5"},
                                 {"Windowstate", "7"},
                                 {"Fontsize", "huge"},
                                 {"Endmes", "perhaps"},
                                 {"Formin", "False"},
                                 {"Errmes", "300"}});
  EditorFixture f;
  QCOMPARE(f.editor->frameGeometry().topLeft(), QPoint(13, 7));
  QCOMPARE(f.editor->frameGeometry().width(), 533);
  QVERIFY(!f.editor->isMaximized() && !f.editor->isMinimized());
  QCOMPARE(f.editor->edit().font().pointSizeF(), 12.0);
  QVERIFY(f.editor->action("Endmessage")->isChecked());
  QVERIFY(!f.editor->action("Formin")->isChecked());
  QCOMPARE(f.editor->engine().state().ErrorMode, 2);
}

// A pipe where the settings file belongs is neither read (which would wait for ever) nor
// written: the editor runs with the defaults.
void EditorRunTest::settingsFileThatIsNoFileIsLeftAlone() {
  const QString file = settingsFile(m_settings.path());
  // The folder must exist before a pipe can be made in it.
  QVERIFY(QDir().mkpath(QFileInfo(file).path()));
  {
    // The partner offers settings that differ from the defaults. If the editor did read the pipe,
    // the font size would be 30 and the error mode 1, and the two checks below would fail.
    testing_support::FifoPartner pipe(file.toStdString(), testing_support::FifoPartner::Writes,
                                      "[Settings]\nFontsize=30\nErrmes=1\n");
    QVERIFY(pipe.made());
    EditorFixture f;
    QCOMPARE(f.editor->edit().font().pointSizeF(), 12.0);
    QCOMPARE(f.editor->engine().state().ErrorMode, 2);
    f.editor->close();
  }
  // After the close the pipe is still there and still no regular file, so writing the settings has
  // not replaced it by a new one.
  const QFileInfo left(file);
  QVERIFY(left.exists() && !left.isFile());
}

void EditorRunTest::positionOffEveryScreenOpensOnThePrimaryOne() {
  // In pixels this is 20000 to the right and 6000 above the origin. The keys are readable, so it
  // is the check against the screens that must reject them.
  writeStore(m_settings.path(), {{"FormXPos", "300000"}, {"FormYPos", "-90000"}});
  EditorFixture f;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QVERIFY(screen.contains(f.editor->frameGeometry().topLeft()));
}

// Changes the font, two options and the position, closes, and looks at both the store and a second
// editor started over it.
void EditorRunTest::fontAndOptionsSurviveARestart() {
  {
    EditorFixture f;
    f.fileDialogs.font = FontChoice{u"IPAGothic", 10.5, true, true, false, false, std::nullopt};
    f.editor->SetFont();
    f.trigger("Formin");
    f.trigger("Errorneglect");
    // Moved by a difference, so the frame goes from x = 13 to 33 wherever the window's contents
    // lie inside it.
    f.editor->move(f.editor->pos() + QPoint(20, 10));
    QTRY_VERIFY(f.editor->pos().x() > 13);
    f.editor->close();
  }
  QCOMPARE(storeValue(m_settings.path(), "Fontsize"), QStringLiteral("10.5"));
  QCOMPARE(storeValue(m_settings.path(), "Fontface"), QStringLiteral("IPAGothic"));
  QCOMPARE(storeValue(m_settings.path(), "Formin"), QStringLiteral("False"));
  QCOMPARE(storeValue(m_settings.path(), "Errmes"), QStringLiteral("1"));
  // A moved window is stored from its pixels: 33 × 15 = 495. The next start divides again and
  // stands at 33.
  QCOMPARE(storeValue(m_settings.path(), "FormXPos"), QStringLiteral("495"));
  EditorFixture again;
  QCOMPARE(again.editor->edit().font().family(), QStringLiteral("IPAGothic"));
  QCOMPARE(again.editor->edit().font().pointSizeF(), 10.5);
  // Bold and italic are not stored.
  QVERIFY(!again.editor->edit().font().bold());
  QVERIFY(!again.editor->action("Formin")->isChecked());
  QVERIFY(again.editor->action("Errorneglect")->isChecked());
  QCOMPARE(again.editor->frameGeometry().x(), 33);
}

// Each row gives the stored keys, the keys expected after each close and what the editor shows in
// between. Keys that a row leaves out take their defaults. Positions and sizes are in fifteenths
// of a pixel, so the farthest positions, 491505 either way, are 32767 pixels.
void EditorRunTest::settingsAtTheirBoundsSurviveARestart_data() {
  QTest::addColumn<QStringList>("stored");   // KEY=VALUE, as the store holds them
  QTest::addColumn<QStringList>("written");  // what the store holds after each close
  QTest::addColumn<QPoint>("frameAt");       // where the normal frame stands
  QTest::addColumn<int>("state");            // 0 normal, 1 minimised, 2 maximised
  QTest::addColumn<QString>("face");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("options");  // Endmessage and Formin
  QTest::addColumn<int>("errorMode");
  QTest::addColumn<QStringList>("errorEntries");  // the error-mode entry checked, each start
  // A size of 15 is one pixel. The test compares sizes only in the store, since a window may be
  // shown larger than asked for, and the stored value must survive that.
  const QStringList lowest = {
      "FormXPos=0",         "FormYPos=0", "FormXSize=15", "FormYSize=15", "Windowstate=0",
      "Fontface=IPAGothic", "Fontsize=1", "Endmes=False", "Formin=False", "Errmes=0"};
  QTest::addRow("lowest") << lowest << lowest << QPoint(0, 0) << 0 << "IPAGothic" << 1.0 << false
                          << 0 << QStringList{"Errormessage", "Errormessage"};
  // The frame's last pixel still on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // bottomRight of a QRect is the last pixel inside it, not the one after. On a screen 1280 wide
  // that starts at 0 it is x = 1279, stored as 1279 × 15 = 19185. One pixel more and the position
  // would be off the screen.
  const QPoint last = screen.bottomRight();
  const QStringList highest = {QStringLiteral("FormXPos=%1").arg(last.x() * 15),
                               QStringLiteral("FormYPos=%1").arg(last.y() * 15),
                               "FormXSize=9000",
                               "FormYSize=4500",
                               "Windowstate=2",
                               "Fontface=ＭＳ ゴシック",
                               "Fontsize=2048",
                               "Endmes=True",
                               "Formin=True",
                               "Errmes=2"};
  QTest::addRow("highest") << highest << highest << last << 2 << "ＭＳ ゴシック" << 2048.0 << true
                           << 2 << QStringList{"Errorstop", "Errorstop"};
  // Only two keys are stored and compared. The place, font and options of this row are the
  // defaults.
  const QStringList ignoring = {"Errmes=1", "Windowstate=1"};
  QTest::addRow("errors ignored, minimised")
      << ignoring << ignoring << QPoint(13, 7) << 1 << "ＭＳ ゴシック" << 12.0 << true << 1
      << QStringList{"Errorneglect", "Errorneglect"};
  // The highest value the key holds is no error mode: it changes nothing, so the error mode
  // stays 0 and is what is written; the next start has that mode, 0.
  QTest::addRow("highest error number")
      << QStringList{"Errmes=255"} << QStringList{"Errmes=0"} << QPoint(13, 7) << 0
      << "ＭＳ ゴシック" << 12.0 << true << 0 << QStringList{"Errorstop", "Errormessage"};
  // The farthest positions the keys hold lie on no screen: the default position stands for
  // them, and is what is kept.
  QTest::addRow("farthest positions")
      << QStringList{"FormXPos=-491505", "FormYPos=491505"}
      << QStringList{"FormXPos=200", "FormYPos=100"} << QPoint(13, 7) << 0 << "ＭＳ ゴシック"
      << 12.0 << true << 2 << QStringList{"Errorstop", "Errorstop"};
}

// Each key at its bounds is in force once the editor has started, is written back, and is in
// force again when the editor starts over the same store.
void EditorRunTest::settingsAtTheirBoundsSurviveARestart() {
  QFETCH(QStringList, stored);
  QFETCH(QStringList, written);
  QFETCH(QPoint, frameAt);
  QFETCH(int, state);
  QFETCH(QString, face);
  QFETCH(double, points);
  QFETCH(bool, options);
  QFETCH(int, errorMode);
  QFETCH(QStringList, errorEntries);
  // Only the keys of the row may be in the store, so that those left out are really absent.
  QFile::remove(settingsFile(m_settings.path()));
  {
    // In a block of its own, so that the store is written and closed before the first editor opens
    // it.
    QSettings store(settingsFile(m_settings.path()), QSettings::IniFormat);
    for (const QString& entry : stored) {
      store.setValue(QStringLiteral("Settings/") + entry.section(QLatin1Char('='), 0, 0),
                     entry.section(QLatin1Char('='), 1));
    }
  }
  // The number of entries is the number of starts, two in each row. The second start reads what
  // the first wrote, which shows that a value does not change by being loaded and saved.
  for (const QString& errorEntry : errorEntries) {
    EditorFixture f;
    EditorWindow& editor = *f.editor;
    const int shownState = editor.isMinimized() ? 1 : editor.isMaximized() ? 2 : 0;
    QCOMPARE(shownState, state);
    // A minimised or maximised window does not show its normal place in geometry(), so
    // normalGeometry() is asked for it in those two states.
    const QRect inside = state == 0 ? editor.geometry() : editor.normalGeometry();
    // Both geometries leave out the frame, while the store holds the place of the frame. With a
    // title bar 20 high, for example, the contents start 20 below the frame, and that offset is
    // taken off again before comparing.
    const QPoint frameOffset = editor.geometry().topLeft() - editor.frameGeometry().topLeft();
    QCOMPARE(inside.topLeft() - frameOffset, frameAt);
    QCOMPARE(editor.edit().font().family(), face);
    QCOMPARE(editor.edit().font().pointSizeF(), points);
    QCOMPARE(editor.action("Endmessage")->isChecked(), options);
    QCOMPARE(editor.action("Formin")->isChecked(), options);
    QCOMPARE(int(editor.engine().state().ErrorMode), errorMode);
    for (const char* entry : {"Errormessage", "Errorneglect", "Errorstop"}) {
      // The entry can differ between the two starts: after Errmes=255 the first shows Errorstop,
      // and the second, reading the 0 that was written, shows Errormessage.
      QCOMPARE(editor.action(entry)->isChecked(), errorEntry == QLatin1String(entry));
    }
    editor.close();
    // The store is looked at only after the close has gone through, as it is the close that writes
    // it.
    QVERIFY(f.ended);
    for (const QString& entry : written) {
      QCOMPARE(storeValue(m_settings.path(), qPrintable(entry.section(QLatin1Char('='), 0, 0))),
               entry.section(QLatin1Char('='), 1));
    }
  }
}

// Variables 1 to 26 are a to z, one per line and separated by a carriage return. A variable
// without a value is listed with nothing after the equals sign, and the line number comes last.
void EditorRunTest::statusText() {
  RunState state;
  state.Variables[1] = u"12";
  state.Variables[26] = u"end";
  state.LineNo = 7;
  Text expected = u"a=12";
  // Covers b to y, which are empty. a and z are written out separately because they have values.
  for (char16_t letter = u'b'; letter < u'z'; ++letter) expected += Text(u"\r") + letter + u"=";
  expected += u"\rz=end\rline: 7";
  QCOMPARE(wendro::statusText(state), expected);
  state.LineNo = -3;
  // A number that is not negative has a space where the minus sign would stand: "line: 7" but
  // "line:-3".
  QVERIFY(wendro::statusText(state).ends_with(u"\rline:-3"));
}

// With the window switched on before the run, it follows the run from the first statement. Its
// last text is "line: 4" for a program of three lines, as the number stands one past the statement
// about to run.
void EditorRunTest::statusWindowDuringARun() {
  EditorFixture f;
  f.trigger("SSWnd");
  QVERIFY(f.editor->statusWindow().isVisible());
  f.editor->setProgramText(u"a=1\r\nb=2\r\nc=3\r\n");
  f.trigger("RUN");
  // Refreshed before each statement: the last shows the values before the last line ran.
  const Text shown = f.editor->statusWindow().content();
  QVERIFY(shown.starts_with(u"a=1\rb=2\rc=\r"));
  QVERIFY(shown.ends_with(u"\rline: 4"));
  // The entry is a toggle, so the second trigger hides the window again.
  f.trigger("SSWnd");
  QVERIFY(!f.editor->statusWindow().isVisible());
}

// Switched on after a run, the window is filled at once and shows what the engine holds between
// runs: the variables are empty again, while the line number is still that of the end of the run.
void EditorRunTest::statusWindowBetweenRuns() {
  EditorFixture f;
  f.editor->setProgramText(u"a=1\r\nb=2\r\n");
  f.trigger("RUN");
  f.trigger("SSWnd");
  const Text shown = f.editor->statusWindow().content();
  QVERIFY(shown.starts_with(u"a=\rb=\r"));
  // Read from the engine instead of being written as a constant. The test relies only on its being
  // past the two lines of the program and on the window showing the same number.
  const int lastLine = f.editor->engine().state().LineNo;
  QVERIFY(lastLine >= 3);
  QVERIFY(shown.ends_with(u"\rline: " + ascii(std::to_string(lastLine))));
  // Closed with its close box, it comes back with the next refresh.
  f.editor->statusWindow().close();
  // Closing the window leaves the option on, so a refresh shows it again. Only the menu entry
  // switches it off for good.
  f.editor->refreshStatus();
  QVERIFY(f.editor->statusWindow().isVisible());
}

namespace {

// Gives the text of the PDF as the external tool extracts it; the "-" sends it to standard output.
// If the tool cannot be started or takes longer than a minute, the result is empty and the checks
// for expected text fail.
QString pdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(60000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

void EditorRunTest::printsToAPdfFile() {
  // The printed text can only be read back through this tool, so without it the test is skipped
  // and not failed.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    QSKIP("pdftotext (poppler-utils) is not installed");
  }
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  Text program;
  // 120 lines are meant to need more than one page, so the first and the last number show that the
  // text neither starts late nor stops at the end of a page.
  for (int line = 1; line <= 120; ++line)
    program += u"msg(" + ascii(std::to_string(line)) + u")\r\n";
  // Japanese text at the very end checks that characters outside ASCII can be read back from the
  // PDF as text and are not lost or drawn as pictures.
  program += u"writescr(こんにちは)\r\n";
  QVERIFY(printText(program, printer));
  const QString text = pdfText(pdf);
  QVERIFY2(text.contains(QStringLiteral("msg(1)")), qPrintable(text.left(200)));
  QVERIFY(text.contains(QStringLiteral("msg(120)")));
  QVERIFY(text.contains(QStringLiteral("writescr(こんにちは)")));
  // More than one page, lines in order.
  QVERIFY(text.contains(QLatin1Char('\f')));
  QVERIFY(text.indexOf(QStringLiteral("msg(2)\n")) < text.indexOf(QStringLiteral("msg(3)\n")));
}

void EditorRunTest::withoutAPrinterOffersAPdfFile() {
  // The PDF file is offered when there is no default printer. On a machine with one, the entry
  // would take the other path.
  if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    QSKIP("pdftotext (poppler-utils) is not installed");
  }
  EditorFixture f;
  f.editor->setProgramText(u"bell\r\nmsg(印刷)\r\n");
  const QString pdf = f.folder.filePath(QStringLiteral("print.pdf"));
  // Both answers are queued before the trigger: Yes to the box about the absent printer, then the
  // path for the file dialog that follows it.
  f.fake.dialogs.answers.push_back(Answer::Yes);
  f.fileDialogs.answers.push_back(fromQString(pdf));
  f.trigger("PRINTOUT");
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  QCOMPARE(f.fake.dialogs.boxes[0].text, Text(editor_text::kNoPrinter));
  QCOMPARE(f.fileDialogs.requests.back().filter, Text(editor_text::kPdfFilter));
  QVERIFY(pdfText(pdf).contains(QStringLiteral("bell\nmsg(印刷)")));
  // Declined: nothing is asked for.
  f.fake.dialogs.answers.push_back(Answer::No);
  f.trigger("PRINTOUT");
  // Still the one request of the first printout, so answering No ends the command before a file
  // dialog opens.
  QCOMPARE(f.fileDialogs.requests.size(), size_t{1});
  // A pipe or a device is no file to print into: it is refused, never waited on.
  const QString pipe = f.folder.filePath(QStringLiteral("pipe.pdf"));
  testing_support::FifoPartner reader(pipe.toStdString(), testing_support::FifoPartner::Reads);
  QVERIFY(reader.made());
  for (const QString& target : {pipe, QStringLiteral("/dev/null")}) {
    // Emptied for each target, so that box 0 is the offer and box 1 the refusal. The refusal names
    // the path and then the reason on a line of its own.
    f.fake.dialogs.boxes.clear();
    f.fake.dialogs.answers.push_back(Answer::Yes);
    f.fileDialogs.answers.push_back(fromQString(target));
    f.trigger("PRINTOUT");
    QCOMPARE(f.fake.dialogs.boxes.size(), size_t{2});
    QCOMPARE(f.fake.dialogs.boxes[1].text,
             fromQString(target) + u"\r" + Text(editor_text::kNotPrinted));
  }
}

void EditorRunTest::versionWindowDisablesTheEditorUntilClosed_data() {
  QTest::addColumn<QString>("way");
  QTest::addRow("OK clicked") << QStringLiteral("click");
  QTest::addRow("Enter") << QStringLiteral("enter");
  QTest::addRow("closed by the window manager") << QStringLiteral("close");
}

// OK is the window's only button, but the window manager closes any window: however it is
// closed, the editor is enabled again. The window takes the focus, so Enter presses OK.
void EditorRunTest::versionWindowDisablesTheEditorUntilClosed() {
  QFETCH(QString, way);
  EditorFixture f;
  f.trigger("Version");
  QVERIFY(!f.editor->isEnabled());
  // A QPointer turns null when its widget is deleted, so the test can see the deletion at the end
  // without touching a dead window.
  QPointer<QWidget> version;
  // The test has no direct access to the version window, so it is looked for among the
  // application's windows by its object name. Hidden ones are passed over.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("Ver") && window->isVisible()) version = window;
  }
  QVERIFY(version);
  QCOMPARE(version->windowTitle(), QStringLiteral("Wendro のﾊﾞｰｼﾞｮﾝ情報"));
  auto* ok = version->findChild<QPushButton*>(QStringLiteral("Command1"));
  if (way == QStringLiteral("click")) {
    ok->click();
  } else if (way == QStringLiteral("enter")) {
    // A window becomes active only after events have been handled. Until then there may be no
    // focus widget, and the key would have nowhere to go.
    QTRY_VERIFY(version->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  } else {
    version->close();
  }
  // The editor must be enabled as soon as the window is closed, so this is checked without
  // waiting. The window itself may be deleted a little later, hence the wait below.
  QVERIFY(f.editor->isEnabled());
  QTRY_VERIFY(!version);
}

// The splash has no close box either: closed by the window manager, it gives way to the editor
// at once, as its timer would, and only once.
void EditorRunTest::splashClosedGoesOnAtOnce() {
  int painted = 0;
  int elapsed = 0;
  // Declared before it is filled, because the second callback uses the pointer to close the
  // splash.
  std::unique_ptr<OpeningLogo> splash;
  splash = std::make_unique<OpeningLogo>([&] { ++painted; },
                                         [&] {
                                           ++elapsed;
                                           // Closing from inside the callback closes a splash that
                                           // may already be closing. The count of 1 below shows
                                           // that this does not call the callback again.
                                           splash->close();
                                         });
  splash->show();
  // Painting needs the event loop, so the test waits for the first callback. The second must not
  // have come by then, or the close below would prove nothing.
  QTRY_COMPARE(painted, 1);
  QCOMPARE(elapsed, 0);
  splash->close();
  QCOMPARE(elapsed, 1);
  QVERIFY(!splash->isVisible());
}

void EditorRunTest::commandLineSetting() {
  EditorFixture f;
  // The first input box gives a text and the second gives none. No answer leaves the command line
  // empty; it does not keep "one two".
  f.fake.dialogs.inputs = {Text(u"one two"), std::nullopt};
  f.trigger("CmdLine");
  QCOMPARE(f.editor->engine().state().CommandLineText, Text(u"one two"));
  QCOMPARE(f.fake.dialogs.prompts.back(),
           Text(editor_text::kCmdLinePrompt1) + u"\r" + Text(editor_text::kCmdLinePrompt2));
  f.trigger("CmdLine");
  QCOMPARE(f.editor->engine().state().CommandLineText, Text());
}

void EditorRunTest::fontDialogAndColours() {
  EditorFixture f;
  const QFont before = f.editor->edit().font();
  // No font has been set in the fake dialog yet, which counts as cancelling. The font of the
  // editor must stay exactly as it was.
  f.trigger("SETFONT");  // cancelled
  QCOMPARE(f.editor->edit().font(), before);
  // The dialog opens on the font of EDIT.
  QCOMPARE(f.fileDialogs.shownFonts.size(), size_t{1});
  QCOMPARE(toQString(f.fileDialogs.shownFonts[0].name), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(f.fileDialogs.shownFonts[0].points, 12.0);
  // Unlike the font of the restart test, this one also has underline, strikeout and a colour. The
  // colour goes to the palette of the editor and not to its font.
  f.fileDialogs.font = FontChoice{u"IPAGothic", 20, true, false, true, true, Rgb{255, 0, 0}};
  f.trigger("SETFONT");
  const QFont chosen = f.editor->edit().font();
  QCOMPARE(chosen.family(), QStringLiteral("IPAGothic"));
  QCOMPARE(chosen.pointSizeF(), 20.0);
  QVERIFY(chosen.bold() && chosen.underline() && chosen.strikeOut() && !chosen.italic());
  QCOMPARE(f.editor->edit().palette().color(QPalette::Text), QColor(255, 0, 0));
  // The colour entries set text and background together, so the red chosen in the font dialog is
  // replaced. syscol then goes back to the colours of the application's palette.
  f.trigger("doscol");
  QCOMPARE(f.editor->edit().palette().color(QPalette::Base), QColor(Qt::black));
  QCOMPARE(f.editor->edit().palette().color(QPalette::Text), QColor(Qt::white));
  f.trigger("syscol");
  QCOMPARE(f.editor->edit().palette().color(QPalette::Base),
           QApplication::palette().color(QPalette::Base));
  QCOMPARE(f.editor->edit().palette().color(QPalette::Text),
           QApplication::palette().color(QPalette::Text));
  // Font and colours are no part of the program, so after all these steps there is nothing to
  // save.
  QVERIFY(!f.editor->Changed());
}

// The text has no file yet. After the box a save dialog opens, no name comes from it, and the
// command ends without calling the builder.
void EditorRunTest::makeExeWithoutAPathAsksToSaveFirst() {
  EditorFixture f;
  f.editor->setProgramText(u"bell\r\n");
  f.trigger("MakeEXE");
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  QCOMPARE(f.fake.dialogs.boxes[0].text, Text(editor_text::kSaveBeforeExe));
  QCOMPARE(f.fake.dialogs.boxes[0].title, Text(editor_text::kMakeExeTitle));
  QCOMPARE(f.fileDialogs.requests.size(), size_t{1});
  QCOMPARE(f.fileDialogs.requests[0].kind, FileDialogKind::Save);
  QVERIFY(f.builder.builds.empty());
}

void EditorRunTest::makeExeHandsTheTextToTheBuilder() {
  EditorFixture f;
  const Text path = f.file("game.prg", "bell\r\n");
  f.open(path);
  // Replaces the text after opening, so the editor and the file now differ. The builder must get
  // the path of the file together with the text in the editor, without the file being saved first.
  f.editor->setProgramText(u"msg(unsaved)\r\n");
  f.trigger("MakeEXE");
  QCOMPARE(f.builder.builds.size(), size_t{1});
  QCOMPARE(f.builder.builds[0].currentPath, path);
  QCOMPARE(f.builder.builds[0].editorText, Text(u"msg(unsaved)\r\n"));
}

void EditorRunTest::aboutEditing() {
  EditorFixture f;
  f.trigger("AboutHensyu");
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  QCOMPARE(f.fake.dialogs.boxes[0].text,
           Text(editor_text::kAboutEditing1) + u"\r" + Text(editor_text::kAboutEditing2));
  QCOMPARE(f.fake.dialogs.boxes[0].title, Text(u"Kelpa Wendro"));
  QCOMPARE(f.fake.dialogs.boxes[0].buttons, Buttons::Ok);
}

// Each line of input names an entry or a button, and the end of the input closes the editor. The
// line "nothing" names neither and is passed over. Version disables the editor and Command1
// presses OK in its window, so that RUN finds the editor enabled again.
void EditorRunTest::commandsFromInput() {
  EditorFixture f;
  char script[] = "AboutHensyu\nnothing\nVersion\nCommand1\nRUN\n";
  // The size is one less than the array, so the closing zero of the string is not read as input.
  std::FILE* input = fmemopen(script, sizeof script - 1, "r");
  f.editor->setProgramText(u"msg(ran,t)\r\n");
  f.fake.dialogs.answers.push_back(Answer::No);  // the close does not save
  InputCommands commands(*f.editor, input);
  commands.start();
  // The commands are carried out from the event loop, so the test waits for the editor to end
  // before it closes the stream they are read from.
  QTRY_VERIFY(f.ended);
  std::fclose(input);
  QVERIFY(f.editor->isEnabled());
  QCOMPARE(f.fake.dialogs.texts(),
           (std::vector<Text>{
               Text(editor_text::kAboutEditing1) + u"\r" + Text(editor_text::kAboutEditing2),
               u"ran", u"実行終了", Text(editor_text::kSaveQuestion)}));
}

// The second command is already waiting in the input while the program's box is open. It must not
// be carried out inside the run: the text of AboutHensyu is expected after the end message.
void EditorRunTest::commandsFromInputWaitForTheRun() {
  EditorFixture f;
  char script[] = "RUN\nAboutHensyu\n";
  std::FILE* input = fmemopen(script, sizeof script - 1, "r");
  f.editor->setProgramText(u"msg(ran,t)\r\n");
  // The program's box handles events while it is open, as the toolkit's do.
  f.fake.dialogs.whileOpen = [] {
    // Several rounds, to give a reader driven by events every chance to take the next line too
    // early. Without them the order would come out right whether or not the commands wait.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };
  f.fake.dialogs.answers.push_back(Answer::No);  // the close does not save
  InputCommands commands(*f.editor, input);
  commands.start();
  QTRY_VERIFY(f.ended);
  std::fclose(input);
  QCOMPARE(f.fake.dialogs.texts(), (std::vector<Text>{u"ran", u"実行終了",
                                                      Text(editor_text::kAboutEditing1) + u"\r" +
                                                          Text(editor_text::kAboutEditing2),
                                                      Text(editor_text::kSaveQuestion)}));
}

// Supplies main with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// source file and not in a header, so the code moc makes for it is included after this, where the
// class is complete.
QTEST_MAIN(EditorRunTest)
#include "EditorRunTest.moc"
