// The editor's program files: captions, ConfirmSave from each caller, the Changed flag, open
// and save round trips, failed saves, the command-line file, and dropped files.
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <cstdio>

#include "EditorFixture.h"
#include "editor/EditorTexts.h"
#include "editor/ProgramFiles.h"
#include "host/ProgramFile.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// Takes an editor through opening, changing, saving and closing program files, and checks its
// caption, its Changed flag and the bytes on disk. Each case builds an EditorFixture and queues
// the answers before the action that asks for them: message boxes draw on f.fake.dialogs, file
// dialogs on f.fileDialogs, each in the order asked. A Yes/No box with no answer queued gets its
// default but is still recorded, so cases that expect silence check that no box was recorded.
// Refused permissions, oversized files and the memory limit are set up with system calls.
const QString kNewFirst = toQString(editor_text::kCaptionNewFirst);
const QString kNew = toQString(editor_text::kCaptionNew);
const Text kSaveQuestion(editor_text::kSaveQuestion);

// The path appears in the caption exactly as the editor was given it, with no shortening or
// resolving.
QString captionOf(const Text& path) { return toQString(path) + QStringLiteral(" - Kelp Wendro"); }

// The callers of ConfirmSave.
enum class Caller { New, Open, Drop, Exit };
// The answers: Cancel, No, Yes with a path to save to, Yes with the save dialog cancelled.
enum class Reply { Cancel, No, YesSaved, YesNotSaved };

}  // namespace

Q_DECLARE_METATYPE(Caller)
Q_DECLARE_METATYPE(Reply)

class EditorFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the first case, so the settings are redirected before any
  // fixture builds an editor.
  void initTestCase() { keepSettingsIn(m_settings.path()); }

  void captionsThroughEveryPath();
  void confirmSaveFromEachCaller_data();
  void confirmSaveFromEachCaller();
  void unchangedTextAsksNothing();
  void closingWithChangedTextAsksYesOrNo_data();
  void closingWithChangedTextAsksYesOrNo();
  void changedFlag();
  void roundTrips_data();
  void roundTrips();
  void encodingOfTheNextSaves();
  void unstorableCharactersAreNeverDroppedSilently();
  void failedSaveLeavesTheOldFileWhole();
  void failedSaveAsKeepsPathAndCaption();
  void saveAsKeepsTheNameTyped();
  void openDialogHasTheProgramFilter();
  void cancelledOpenKeepsEverything();
  void unreadableOpenIsReported();
  void relativeCommandLineFileIsSavedWhereItWas();
  void checkProgramPath_data();
  void checkProgramPath();
  void fileExtension();
  void drops_data();
  void drops();
  void laterDropsStillWorkAfterAnUnreadableOne();
  void filesLargerThanAProgramAreRefusedEverywhere();
  void theLargestProgramLoadsInBoundedMemory();
  void savesKeepTheOwnerGroupAndMode();

 private:
  // Belongs to the test object, so the folder outlasts every fixture and is removed when the
  // object goes.
  QTemporaryDir m_settings;
};

void EditorFilesTest::captionsThroughEveryPath() {
  EditorFixture f;
  QCOMPARE(f.caption(), kNewFirst);
  const Text prg = f.file("a.prg", "msg(a)\r\n");
  f.open(prg);
  QCOMPARE(f.caption(), captionOf(prg));
  // A fresh editor and one emptied by New are checked against separate caption constants.
  f.editor->NewFile();
  QCOMPARE(f.caption(), kNew);
  const Text saved = fromQString(f.folder.filePath("b.prg"));
  f.fileDialogs.answers.push_back(saved);
  QVERIFY(f.editor->SaveAs());
  QCOMPARE(f.caption(), captionOf(saved));
  const Text dropped = f.file("c.prg", "bell\r\n");
  f.editor->Form_DropFile({dropped});
  QCOMPARE(f.caption(), captionOf(dropped));
  // Save keeps the caption.
  f.editor->setProgramText(u"bell\r\nbell\r\n");
  QVERIFY(f.editor->Save());
  QCOMPARE(f.caption(), captionOf(dropped));

  // The command line's file: its path exactly as given.
  const Text started = f.file("d.prg", "bell\r\n");
  // StartupFile takes the path as shown and the path in the form the system opens; here both name
  // the same file.
  EditorFixture g(StartupFile{started, toUtf8(started)});
  QCOMPARE(g.caption(), captionOf(started));
  QCOMPARE(g.editor->CurrentPath(), started);
  QVERIFY(!g.editor->Changed());
}

void EditorFilesTest::confirmSaveFromEachCaller_data() {
  QTest::addColumn<Caller>("caller");
  QTest::addColumn<Reply>("reply");
  QTest::addColumn<bool>("goesOn");
  const struct {
    const char* name;
    Caller caller;
  } callers[] = {
      {"new", Caller::New}, {"open", Caller::Open}, {"drop", Caller::Drop}, {"exit", Caller::Exit}};
  const struct {
    const char* name;
    Reply reply;
    bool goesOn;
  } replies[] = {{"cancel", Reply::Cancel, false},
                 {"no", Reply::No, true},
                 {"yes, saved", Reply::YesSaved, true},
                 {"yes, save dialog cancelled", Reply::YesNotSaved, false}};
  // Four callers by four replies make 16 rows. Whether the action goes on depends on the reply
  // alone, which is what ties every caller to the same rule.
  for (const auto& caller : callers) {
    for (const auto& reply : replies) {
      QTest::addRow("%s, %s", caller.name, reply.name)
          << caller.caller << reply.reply << reply.goesOn;
    }
  }
}

void EditorFilesTest::confirmSaveFromEachCaller() {
  QFETCH(Caller, caller);
  QFETCH(Reply, reply);
  QFETCH(bool, goesOn);
  EditorFixture f;
  const Text other = f.file("other.prg", "bell\r\n");
  const Text target = fromQString(f.folder.filePath("kept.prg"));
  f.editor->setProgramText(u"msg(changed)\r\n");
  QVERIFY(f.editor->Changed());

  // Indexed by Reply, so the order must match that enum. The last two both answer Yes and differ
  // in what the save dialog returns afterwards.
  constexpr Answer kAnswers[] = {Answer::Cancel, Answer::No, Answer::Yes, Answer::Yes};
  f.fake.dialogs.answers.push_back(kAnswers[static_cast<int>(reply)]);
  // Save As is asked for a name: given one, or cancelled.
  if (reply == Reply::YesSaved) f.fileDialogs.answers.push_back(target);
  // The save dialog's answer is queued before the file to open, because saving comes first. For
  // Open with a successful save the queue reads kept.prg, then other.prg; the other order would
  // save over the file meant to be opened.
  if (reply == Reply::YesNotSaved) f.fileDialogs.answers.push_back(std::nullopt);
  // What the caller goes on with: the file to open, and the second question of a close.
  if (caller == Caller::Open) f.fileDialogs.answers.push_back(other);
  // Stays unused when the close asks nothing, as after a successful save; leftover answers are not
  // checked.
  if (caller == Caller::Exit) f.fake.dialogs.answers.push_back(Answer::No);

  switch (caller) {
    case Caller::New:
      f.editor->NewFile();
      break;
    case Caller::Open:
      f.editor->Open();
      break;
    case Caller::Drop:
      f.editor->Form_DropFile({other});
      break;
    case Caller::Exit:
      f.editor->Exit();
      break;
  }
  // The first box is examined, not the last, since leaving may add the close's own question after
  // it.
  QCOMPARE(f.fake.dialogs.boxes.front().text, kSaveQuestion);
  QCOMPARE(f.fake.dialogs.boxes.front().title, Text(u"Kelp Wendro"));
  QCOMPARE(f.fake.dialogs.boxes.front().buttons, Buttons::YesNoCancel);
  QCOMPARE(f.fake.dialogs.boxes.front().icon, Icon::None);
  if (reply == Reply::YesSaved)
    QCOMPARE(EditorFixture::bytes(target), QByteArray("msg(changed)\r\n"));
  // Read before the branch, while nothing but the caller's action has touched the text.
  const bool stillHasText = f.editor->programText() == u"msg(changed)\r\n";
  if (!goesOn) {
    // Unsaved text the user asked to keep stays in the editor.
    QVERIFY(stillHasText);
    QVERIFY(f.editor->Changed());
    // For Exit this is the main point: a cancelled question or a cancelled save dialog must keep
    // the editor running.
    QVERIFY(!f.ended);
    return;
  }
  switch (caller) {
    case Caller::New:
      QCOMPARE(f.editor->programText(), Text());
      QCOMPARE(f.caption(), kNew);
      break;
    case Caller::Open:
    case Caller::Drop:
      QCOMPARE(f.editor->programText(), Text(u"bell\r\n"));
      QCOMPARE(f.caption(), captionOf(other));
      break;
    case Caller::Exit:
      // The text is not compared here, since leaving does not have to empty the editor.
      QVERIFY(f.ended);
      break;
  }
}

void EditorFilesTest::unchangedTextAsksNothing() {
  EditorFixture f;
  const Text prg = f.file("a.prg", "bell\r\n");
  f.editor->NewFile();
  f.open(prg);
  f.editor->Form_DropFile({prg});
  f.editor->Exit();
  // No answer was queued, so a question would have been given its default without stopping the
  // test; the record of boxes is what reveals it.
  QVERIFY(f.fake.dialogs.boxes.empty());
  QVERIFY(f.ended);
}

void EditorFilesTest::closingWithChangedTextAsksYesOrNo_data() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<bool>("pathKnown");
  QTest::addColumn<bool>("saveAsCancelled");
  QTest::addColumn<bool>("closes");
  QTest::addRow("no") << Answer::No << false << false << true;
  // With the path known, Yes saves straight to a.prg. The next row has no path, so Yes leads to
  // the save dialog, and cancelling that must stop the close.
  QTest::addRow("yes, saved") << Answer::Yes << true << false << true;
  QTest::addRow("yes, save as cancelled") << Answer::Yes << false << true << false;
}

void EditorFilesTest::closingWithChangedTextAsksYesOrNo() {
  QFETCH(Answer, answer);
  QFETCH(bool, pathKnown);
  QFETCH(bool, saveAsCancelled);
  QFETCH(bool, closes);
  EditorFixture f;
  const Text prg = f.file("a.prg", "bell\r\n");
  if (pathKnown) f.open(prg);
  f.editor->setProgramText(u"msg(x)\r\n");
  f.fake.dialogs.answers.push_back(answer);
  if (saveAsCancelled) f.fileDialogs.answers.push_back(std::nullopt);
  // Closes the window itself instead of calling Exit, which is why the question offers Yes and No
  // without Cancel.
  f.editor->close();
  // Exactly one question: the close must not ask again after it has been answered.
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  QCOMPARE(f.fake.dialogs.boxes[0].text, kSaveQuestion);
  QCOMPARE(f.fake.dialogs.boxes[0].buttons, Buttons::YesNo);
  QCOMPARE(f.ended, closes);
  QCOMPARE(f.editor->isVisible(), !closes);
  if (pathKnown) QCOMPARE(EditorFixture::bytes(prg), QByteArray("msg(x)\r\n"));
}

void EditorFilesTest::changedFlag() {
  EditorFixture f;
  QVERIFY(!f.editor->Changed());
  f.editor->edit().setFocus();
  QTest::keyClicks(&f.editor->edit(), "bell");
  QVERIFY(f.editor->Changed());
  f.editor->NewFile();  // answered with the default, which saves: cancelled
  // No discards the typed text and lets New go on, which clears the flag; the call before it was
  // stopped and left the flag set.
  f.fake.dialogs.answers.push_back(Answer::No);
  f.editor->NewFile();
  QVERIFY(!f.editor->Changed());
  // Every edit command changes the text.
  f.editor->setProgramText(u"abc\r\n");
  f.editor->edit().selectAll();
  f.editor->Copy();
  // The clipboard holds a bare LF where the program text has CR LF, so "abc\r\n" is copied as
  // "abc\n".
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc\n"));
  const Text prg = f.file("a.prg", "x\r\n");
  // The text set above is unsaved, so opening asks first; No lets the file replace it.
  f.fake.dialogs.answers.push_back(Answer::No);
  f.open(prg);
  QVERIFY(!f.editor->Changed());
  f.editor->edit().selectAll();
  f.editor->Cut();
  QVERIFY(f.editor->Changed());
  QCOMPARE(f.editor->programText(), Text());
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x\n"));
  // Pasting twice shows that each pasted LF becomes CR LF again and that the second paste lands
  // after the first.
  f.editor->Paste();
  f.editor->Paste();
  QCOMPARE(f.editor->programText(), Text(u"x\r\nx\r\n"));
  // The file opened earlier is still the current one after the cut and the pastes, so no save
  // dialog is needed.
  QVERIFY(f.editor->Save());
  QVERIFY(!f.editor->Changed());
  f.editor->edit().selectAll();
  f.editor->Delete();
  QVERIFY(f.editor->Changed());
  QCOMPARE(f.editor->programText(), Text());
}

void EditorFilesTest::roundTrips_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QByteArray>("saved");
  QTest::addColumn<QString>("encoding");
  // In each row the editor shows CR LF whatever the file used, and the saved bytes follow what is
  // shown, not the file's old line ends.
  QTest::addRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n"
                         << QByteArray("a\r\nb\r\n") << "CP932";
  QTest::addRow("empty lines at the end") << QByteArray("a\r\n\r\n") << "a\r\n\r\n"
                                          << QByteArray("a\r\n\r\n") << "CP932";
  QTest::addRow("lone CR") << QByteArray("a\rb\r") << "a\r\nb\r\n"
                           << QByteArray("a\r\nb\r\n") << "CP932";
  QTest::addRow("lone LF") << QByteArray("a\nb\n") << "a\r\nb\r\n"
                           << QByteArray("a\r\nb\r\n") << "CP932";
  // Loading adds the missing line end: the 4 bytes "a\r\nb" are shown and saved as the 6 bytes
  // "a\r\nb\r\n".
  QTest::addRow("no line end at the end") << QByteArray("a\r\nb") << "a\r\nb\r\n"
                                          << QByteArray("a\r\nb\r\n") << "CP932";
  // An empty file shows as empty text, yet its save writes one line end, so the result is two
  // bytes long.
  QTest::addRow("empty file") << QByteArray() << "" << QByteArray("\r\n") << "CP932";
  QTest::addRow("CP932") << QByteArray("msg(\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd)\r\n")
                         << QString::fromUtf8("msg(こんにちは)\r\n")
                         << QByteArray("msg(\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd)\r\n")
                         << "CP932";
  // Holds a character outside the code page, so the text could not go through CP932 and come back
  // unharmed.
  const QByteArray utf8 = QString::fromUtf8("msg(こんにちは①)\r\nmsg(\U0001F600)\r\n").toUtf8();
  const QString utf8Shown = QString::fromUtf8("msg(こんにちは①)\r\nmsg(\U0001F600)\r\n");
  QTest::addRow("UTF-8") << utf8 << utf8Shown << utf8 << "UTF-8";
  // The three bytes of the mark are not part of the text shown, but they select their own encoding
  // label and are written back in front.
  QTest::addRow("UTF-8 after a byte-order mark")
      << "\xef\xbb\xbf" + utf8 << utf8Shown << "\xef\xbb\xbf" + utf8 << "UTF-8 (BOM)";
  QTest::addRow("UTF-8 with lone LFs")
      << QByteArray(utf8).replace("\r\n", "\n") << utf8Shown << utf8 << "UTF-8";
  // Read as UTF-8 by the rule's one miss, and written back as it was.
  QTest::addRow("CP932 that is valid UTF-8")
      << QByteArray("msg(\xc3\xbd)\r\n") << QString::fromUtf8("msg(\u00fd)\r\n")
      << QByteArray("msg(\xc3\xbd)\r\n") << "UTF-8";
}

void EditorFilesTest::roundTrips() {
  QFETCH(QByteArray, file);
  QFETCH(QString, shown);
  QFETCH(QByteArray, saved);
  QFETCH(QString, encoding);
  EditorFixture f;
  const Text path = f.file("r.prg", file);
  f.open(path);
  QCOMPARE(toQString(f.editor->programText()), shown);
  QCOMPARE(f.editor->encodingShown(), encoding);
  // Line ends changed during loading do not count as an edit: the "lone LF" row is unchanged here
  // although its save writes different bytes.
  QVERIFY(!f.editor->Changed());
  // A file in UTF-8 holds every character: its save asks nothing.
  QVERIFY(f.editor->Save());
  QVERIFY(f.fake.dialogs.boxes.empty());
  QCOMPARE(EditorFixture::bytes(path), saved);
  // A second open and save changes nothing more.
  f.open(path);
  QVERIFY(f.editor->Save());
  QCOMPARE(EditorFixture::bytes(path), saved);
}

void EditorFilesTest::encodingOfTheNextSaves() {
  EditorFixture f;
  // Reads the check marks of the two encoding actions; the checks below expect one to be set and
  // the other clear.
  auto checked = [&](const char* name) { return f.editor->action(name)->isChecked(); };
  // A new text is in the system's code page.
  QCOMPARE(f.editor->encodingShown(), QStringLiteral("CP932"));
  QVERIFY(checked("EncodingCp932") && !checked("EncodingUtf8"));
  const QByteArray utf8 = QString::fromUtf8("msg(かな \U0001F600)\r\n").toUtf8();
  const Text path = f.file("e.prg", utf8);
  f.open(path);
  QCOMPARE(f.editor->encodingShown(), QStringLiteral("UTF-8"));
  QVERIFY(!checked("EncodingCp932") && checked("EncodingUtf8"));
  // What the code page cannot hold is still refused by RUN, whatever the file's encoding.
  f.editor->StartRun();
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  // The position counts characters from 1: "msg(" takes 1 to 4, the two kana 5 and 6, the space 7,
  // so the emoji is the 8th.
  QVERIFY(f.fake.dialogs.boxes.back().text.find(u"1 行目の 8 文字目「\U0001F600」") != Text::npos);
  // The refusal comes before anything reaches the store, so a run cannot start on altered text.
  QVERIFY(f.fake.files.store().empty());
  // Saved in the code page from now on: the warning comes back, and the text is CP932.
  f.trigger("EncodingCp932");
  QCOMPARE(f.editor->encodingShown(), QStringLiteral("CP932"));
  // Choosing another encoding affects the next save but does not by itself mark the text as
  // changed.
  QVERIFY(!f.editor->Changed());
  f.fake.dialogs.answers.push_back(Answer::Yes);
  QVERIFY(f.editor->Save());
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{2});
  // The emoji takes two UTF-16 units but is stored as a single "?", so replacement goes by
  // character, not by unit.
  QCOMPARE(EditorFixture::bytes(path), QByteArray("msg(\x82\xa9\x82\xc8 ?)\r\n"));
  // And back to UTF-8.
  f.editor->setProgramText(u"msg(かな \U0001F600)\r\n");
  f.trigger("EncodingUtf8");
  QCOMPARE(f.editor->encodingShown(), QStringLiteral("UTF-8"));
  QVERIFY(f.editor->Save());
  // Still two boxes: the save in UTF-8 added no warning, since that encoding can hold the emoji.
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{2});
  QCOMPARE(EditorFixture::bytes(path), utf8);
  // UTF-8 chosen for a file read after a byte-order mark keeps the mark.
  const Text marked = f.file("m.prg", "\xef\xbb\xbf" + utf8);
  f.open(marked);
  QCOMPARE(f.editor->encodingShown(), QStringLiteral("UTF-8 (BOM)"));
  f.trigger("EncodingUtf8");
  QCOMPARE(f.editor->encodingShown(), QStringLiteral("UTF-8 (BOM)"));
  QVERIFY(checked("EncodingUtf8"));
  QVERIFY(f.editor->Save());
  QCOMPARE(EditorFixture::bytes(marked), "\xef\xbb\xbf" + utf8);
  // New goes back to the code page.
  f.editor->NewFile();
  // The marked UTF-8 file was open just before, so this shows that New does not inherit the
  // encoding of the last file.
  QCOMPARE(f.editor->encodingShown(), QStringLiteral("CP932"));
  QVERIFY(checked("EncodingCp932"));
}

void EditorFilesTest::unstorableCharactersAreNeverDroppedSilently() {
  EditorFixture f;
  const Text path = f.file("u.prg", "old\r\n");
  f.open(path);
  f.editor->setProgramText(u"bell\r\nmsg(a\u00e9b)\r\n");
  // Declined: nothing written, the text still marked changed.
  f.fake.dialogs.answers.push_back(Answer::No);
  QVERIFY(!f.editor->Save());
  QCOMPARE(f.fake.dialogs.boxes.back().icon, Icon::Exclamation);
  const Text warning = f.fake.dialogs.boxes.back().text;
  // In the second line "msg(" takes places 1 to 4 and "a" the 5th, so the accented letter is named
  // as the 6th.
  QVERIFY(warning.find(u"2 行目の 6 文字目「\u00e9」") != Text::npos);
  // The file still has its first content, so the question comes before the file is touched.
  QCOMPARE(EditorFixture::bytes(path), QByteArray("old\r\n"));
  QVERIFY(f.editor->Changed());
  // Accepted: the character is stored as "?".
  f.fake.dialogs.answers.push_back(Answer::Yes);
  QVERIFY(f.editor->Save());
  QCOMPARE(EditorFixture::bytes(path), QByteArray("bell\r\nmsg(a?b)\r\n"));
  // RUN and MakeEXE refuse such text, and say where it is.
  f.editor->setProgramText(u"msg(\U0001F600)\r\n");
  // The saves above have already shown boxes, so the refusals below are counted from here.
  const size_t shown = f.fake.dialogs.boxes.size();
  f.editor->StartRun();
  QCOMPARE(f.fake.dialogs.boxes.size(), shown + 1);
  // Only "msg(" comes before the emoji, which makes it the 5th character.
  QVERIFY(f.fake.dialogs.boxes.back().text.find(u"1 行目の 5 文字目「\U0001F600」") != Text::npos);
  QVERIFY(f.fake.files.store().empty());
  f.editor->MakeExecutable();
  QCOMPARE(f.fake.dialogs.boxes.size(), shown + 2);
  // The refusal must come before the builder is called, so no executable is made from text that
  // would lose characters.
  QVERIFY(f.builder.builds.empty());
}

namespace {

// Runs [write] as a user who may not write where root may: root passes every permission
// test, so a read-only folder is read-only only to someone else.
template <typename Write>
void asOtherUser(Write write) {
  // Without root the switch is neither possible nor needed: the permissions already bind the user
  // running the test.
  const bool root = geteuid() == 0;
  // Changes the identity used for file access by this thread alone and, on Linux, drops root's
  // right to pass permission tests. The real and effective users stay root, so the switch back
  // below is allowed. Work that the callback hands to another thread would still run as root.
  if (root) setfsuid(65534);
  write();
  if (root) setfsuid(0);
}

}  // namespace

void EditorFilesTest::failedSaveLeavesTheOldFileWhole() {
  EditorFixture f;
  // A temporary folder is private to its owner at first; the other user must be able to pass
  // through it, or the save would fail for the wrong reason.
  chmod(f.folder.path().toUtf8().constData(), 0755);
  QDir(f.folder.path()).mkdir(QStringLiteral("locked"));
  const Text path = f.file("locked/p.prg", "old text\r\n");
  f.open(path);
  f.editor->setProgramText(u"new text\r\n");
  // Mode 0555 still lets the file be found and read, but no file can be created or replaced in the
  // folder. This must come after the file is made and opened.
  chmod(f.folder.filePath(QStringLiteral("locked")).toUtf8().constData(), 0555);
  // Starts as true, so the check below passes only if Save really ran and returned false.
  bool saved = true;
  asOtherUser([&] { saved = f.editor->Save(); });
  // Write access comes back before the first check, since a failed check leaves the function and
  // the temporary folder could then not be emptied.
  chmod(f.folder.filePath(QStringLiteral("locked")).toUtf8().constData(), 0755);
  QVERIFY(!saved);
  QCOMPARE(EditorFixture::bytes(path), QByteArray("old text\r\n"));
  QVERIFY(f.editor->Changed());
  QCOMPARE(f.editor->CurrentPath(), path);
  QCOMPARE(f.caption(), captionOf(path));
  const Box& box = f.fake.dialogs.boxes.back();
  QCOMPARE(box.icon, Icon::Critical);
  // The message begins with the path and a carriage return; the reason is looked for separately in
  // the rest.
  QVERIFY(box.text.starts_with(path + u"\r"));
  QVERIFY(box.text.find(editor_text::kReasonDenied) != Text::npos);
  // The folder lists a single file, so no partial copy shows up beside the old one.
  QCOMPARE(QDir(f.folder.filePath(QStringLiteral("locked"))).entryList(QDir::Files).size(), 1);
}

void EditorFilesTest::failedSaveAsKeepsPathAndCaption() {
  EditorFixture f;
  const Text path = f.file("a.prg", "a\r\n");
  f.open(path);
  f.editor->setProgramText(u"b\r\n");
  // A folder that has vanished.
  f.fileDialogs.answers.push_back(fromQString(f.folder.filePath("gone/b.prg")));
  QVERIFY(!f.editor->SaveAs());
  // The new path may be taken over only once the file is written; otherwise the next plain Save
  // would aim at a place that does not exist.
  QCOMPARE(f.editor->CurrentPath(), path);
  QCOMPARE(f.caption(), captionOf(path));
  QVERIFY(f.editor->Changed());
  QCOMPARE(f.fake.dialogs.boxes.back().icon, Icon::Critical);
  QVERIFY(f.fake.dialogs.boxes.back().text.find(editor_text::kReasonNoPath) != Text::npos);
}

void EditorFilesTest::saveAsKeepsTheNameTyped() {
  EditorFixture f;
  f.editor->setProgramText(u"bell\r\n");
  // No extension is added: the file is expected under precisely this name, and the editor
  // remembers it the same way.
  const Text path = fromQString(f.folder.filePath("noextension"));
  f.fileDialogs.answers.push_back(path);
  QVERIFY(f.editor->SaveAs());
  QCOMPARE(EditorFixture::bytes(path), QByteArray("bell\r\n"));
  QCOMPARE(f.editor->CurrentPath(), path);
  QCOMPARE(f.fileDialogs.requests.back().kind, FileDialogKind::Save);
}

void EditorFilesTest::openDialogHasTheProgramFilter() {
  EditorFixture f;
  // No answer is queued for the file dialog, so this opens nothing; the recorded request is all
  // the case needs.
  f.editor->Open();
  QCOMPARE(f.fileDialogs.requests.size(), size_t{1});
  QCOMPARE(f.fileDialogs.requests[0].kind, FileDialogKind::Open);
  QCOMPARE(f.fileDialogs.requests[0].filter, Text(editor_text::kProgramFilter));
  QCOMPARE(f.fileDialogs.requests[0].selected, 2);
}

void EditorFilesTest::cancelledOpenKeepsEverything() {
  EditorFixture f;
  const Text path = f.file("a.prg", "a\r\n");
  f.open(path);
  // With no answer queued, the file dialog behaves as cancelled, and the file opened before must
  // stay.
  f.editor->Open();
  QCOMPARE(f.editor->CurrentPath(), path);
  QCOMPARE(f.editor->programText(), Text(u"a\r\n"));
  QVERIFY(f.fake.dialogs.boxes.empty());
}

void EditorFilesTest::unreadableOpenIsReported() {
  EditorFixture f;
  const Text path = f.file("a.prg", "a\r\n");
  f.open(path);
  // A folder can be named but not read as a program, so this fails after a path was chosen, unlike
  // the cancelled dialog above.
  f.open(fromQString(f.folder.path()));
  QCOMPARE(f.editor->CurrentPath(), path);
  QCOMPARE(f.editor->programText(), Text(u"a\r\n"));
  QCOMPARE(f.fake.dialogs.boxes.back().icon, Icon::Critical);
}

void EditorFilesTest::relativeCommandLineFileIsSavedWhereItWas() {
  QTemporaryDir started;
  // The relative name must resolve in this folder while the file is created and its absolute path
  // is worked out.
  QDir::setCurrent(started.path());
  QFile(QStringLiteral("rel.prg")).open(QIODevice::WriteOnly);
  const Text relative = u"rel.prg";
  // The relative name is kept for display, the absolute one for access. The absolute path is
  // computed before the fixture is built, because afterwards the current folder is the program
  // folder, as the next check shows.
  EditorFixture f(
      StartupFile{relative, QFileInfo(QStringLiteral("rel.prg")).absoluteFilePath().toStdString()});
  QCOMPARE(QDir::currentPath(), f.programFolder.path());
  QCOMPARE(f.caption(), QStringLiteral("rel.prg - Kelp Wendro"));
  f.editor->setProgramText(u"bell\r\n");
  QVERIFY(f.editor->Save());
  QCOMPARE(EditorFixture::bytes(fromQString(started.filePath("rel.prg"))), QByteArray("bell\r\n"));
  // A save that resolved the relative name again would have created the file here.
  QVERIFY(!QFile::exists(f.programFolder.filePath("rel.prg")));
  QCOMPARE(f.editor->CurrentPath(), relative);
}

void EditorFilesTest::checkProgramPath_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<QString>("message");
  QTest::addRow("prg") << "a.prg" << true << "";
  QTest::addRow("PRG") << "PROG.PRG" << true << "";
  // "{path}" is replaced by the full path in the test, since the temporary folder's name is not
  // known when the rows are built.
  QTest::addRow("txt") << "prog.txt" << false << "{path}\r\nﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙではありません";
  // The last dot is in the folder's name, so the text after it is "b/prog", which is not the
  // program extension.
  QTest::addRow("dot in a folder") << "a.b/prog" << false << "{path}\r\nﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙではありません";
  QTest::addRow("missing") << "missing.prg" << false << "指定のﾌｧｲﾙが見つかりません";
  // A folder is refused without a message although its name ends in ".prg"; the empty path below
  // is treated alike.
  QTest::addRow("folder") << "folder.prg" << false << "";
  QTest::addRow("empty") << "" << false << "";
}

void EditorFilesTest::checkProgramPath() {
  QFETCH(QString, name);
  QFETCH(bool, accepted);
  QFETCH(QString, message);
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("a.b"));
  QDir(dir.path()).mkpath(QStringLiteral("folder.prg"));
  // "missing.prg" is left out on purpose, so that its row reaches the file-not-found message.
  for (const char* file : {"a.prg", "PROG.PRG", "prog.txt", "a.b/prog"}) {
    QFile(dir.filePath(QLatin1String(file))).open(QIODevice::WriteOnly);
  }
  // The empty name has to stay empty: filePath would turn it into the path of the folder and test
  // another case.
  const Text path = name.isEmpty() ? Text() : fromQString(dir.filePath(name));
  FakeDialogs dialogs;
  QCOMPARE(CheckProgramPath(path, dialogs), accepted);
  if (message.isEmpty()) {
    QVERIFY(dialogs.boxes.empty());
    return;
  }
  QCOMPARE(dialogs.boxes.size(), size_t{1});
  QCOMPARE(toQString(dialogs.boxes[0].text),
           QString(message).replace(QStringLiteral("{path}"), toQString(path)));
  QCOMPARE(dialogs.boxes[0].icon, Icon::Critical);
  QCOMPARE(dialogs.boxes[0].title, Text(u"Kelpa Wendro"));
}

void EditorFilesTest::fileExtension() {
  // The extension is whatever follows the last dot, even across a path separator, so a dot in a
  // folder name gives a result that matches no real extension.
  QCOMPARE(FileExtension(u"C:\\a.b\\prog"), Text(u"b\\prog"));
  QCOMPARE(FileExtension(u"x.tar.prg"), Text(u"prg"));
  QCOMPARE(FileExtension(u"noext"), Text());
}

void EditorFilesTest::drops_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<bool>("changed");
  QTest::addColumn<QStringList>("boxes");
  QTest::addColumn<bool>("opened");
  // Of several files the first one is opened and the rest are ignored, so the text file among them
  // raises no message.
  QTest::addRow("three files") << QStringList{"first.prg", "second.prg", "third.txt"} << false
                               << QStringList{} << true;
  QTest::addRow("a folder") << QStringList{"dir"} << false << QStringList{} << false;
  QTest::addRow("a text file") << QStringList{"note.txt"} << false << QStringList{"not a program"}
                               << false;
  QTest::addRow("changed text, a program")
      << QStringList{"first.prg"} << true << QStringList{"save?"} << true;
  // The save question comes before the check of the file's kind, so the user is asked even though
  // the drop is then refused and the text stays.
  QTest::addRow("changed text, a text file")
      << QStringList{"note.txt"} << true << QStringList{"save?", "not a program"} << false;
}

void EditorFilesTest::drops() {
  QFETCH(QStringList, names);
  QFETCH(bool, changed);
  QFETCH(QStringList, boxes);
  QFETCH(bool, opened);
  EditorFixture f;
  f.file("first.prg", "msg(first)\r\n");
  f.file("second.prg", "msg(second)\r\n");
  f.file("third.txt", "");
  f.file("note.txt", "");
  QDir(f.folder.path()).mkdir(QStringLiteral("dir"));
  if (changed) {
    f.editor->setProgramText(u"mine\r\n");
    // No lets the drop go on without saving; in the refused row the unsaved text must survive all
    // the same.
    f.fake.dialogs.answers.push_back(Answer::No);
  }
  std::vector<Text> files;
  for (const QString& name : names) files.push_back(fromQString(f.folder.filePath(name)));
  f.editor->Form_DropFile(files);
  QCOMPARE(f.fake.dialogs.boxes.size(), static_cast<size_t>(boxes.size()));
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    const Text& shown = f.fake.dialogs.boxes[i].text;
    // The save question is compared whole, but the refusal by its ending, since other text may
    // stand in front of it.
    QVERIFY(boxes[i] == "save?" ? shown == kSaveQuestion
                                : shown.ends_with(editor_text::kNotProgramFile));
  }
  if (opened) {
    QCOMPARE(f.editor->programText(), Text(u"msg(first)\r\n"));
    QCOMPARE(f.editor->CurrentPath(), files.front());
    QVERIFY(!f.editor->Changed());
  } else {
    QCOMPARE(f.editor->programText(), Text(changed ? u"mine\r\n" : u""));
    // Neither setting the text nor a refused drop touches the caption.
    QCOMPARE(f.caption(), kNewFirst);
  }
}

void EditorFilesTest::laterDropsStillWorkAfterAnUnreadableOne() {
  EditorFixture f;
  // Lets the other user reach the file, so that the file's own mode is what stops the read.
  chmod(f.folder.path().toUtf8().constData(), 0755);
  const Text unreadable = f.file("bad.prg", "x\r\n");
  // Mode 0 shuts out the owner as well, so the read fails both for an ordinary user and for the
  // one asOtherUser switches to.
  chmod(toUtf8(unreadable).c_str(), 0);
  asOtherUser([&] { f.editor->Form_DropFile({unreadable}); });
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  QCOMPARE(f.fake.dialogs.boxes[0].icon, Icon::Critical);
  QCOMPARE(f.caption(), kNewFirst);
  const Text good = f.file("good.prg", "bell\r\n");
  // The same editor takes the second drop, so a failed drop must leave nothing behind that blocks
  // later ones.
  f.editor->Form_DropFile({good});
  QCOMPARE(f.editor->CurrentPath(), good);
}

// A file larger than the runner reads is refused, as a folder is, by every way a file opens:
// the open dialog, a drop and the command line.
void EditorFilesTest::filesLargerThanAProgramAreRefusedEverywhere() {
  QTemporaryDir folder;
  const QString large = folder.filePath(QStringLiteral("large.prg"));
  {
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("bell\r\n");
    // Extends the file to one byte over the limit without writing all its content, which tests the
    // boundary itself.
    QVERIFY(file.resize(kMaximumProgramFileBytes + 1));
  }
  const Text path = fromQString(large);
  // Each fixture starts without a file, so an empty path and empty text show that nothing of the
  // large file was taken in.
  auto refused = [&](EditorFixture& f) {
    QCOMPARE(f.editor->CurrentPath(), Text());
    QCOMPARE(f.editor->programText(), Text());
    QVERIFY(!f.fake.dialogs.boxes.empty());
    const Box& box = f.fake.dialogs.boxes.back();
    QCOMPARE(box.icon, Icon::Critical);
    QVERIFY(box.text.starts_with(path + u"\r"));
    QVERIFY(box.text.ends_with(editor_text::kReasonTooLarge));
  };
  {
    EditorFixture f;
    f.open(path);
    refused(f);
  }
  {
    EditorFixture f;
    f.editor->Form_DropFile({path});
    refused(f);
  }
  {
    // The file is handled while the fixture is built, so its box is already recorded when the
    // check runs.
    EditorFixture f(StartupFile{path, large.toStdString()});
    refused(f);
  }
}

// The editor itself, loading a program file of the largest size (lines of the length a long
// statement has), holds less than ten times the file's size at its peak.
void EditorFilesTest::theLargestProgramLoadsInBoundedMemory() {
#if defined(__SANITIZE_ADDRESS__)
  QSKIP("the sanitizers hold memory of their own for everything the editor holds");
#endif
  QTemporaryDir folder;
  const QString program = folder.filePath(QStringLiteral("largest.prg"));
  {
    // Each piece has 29 characters, so six are needed to reach 150; with CR LF the line is 176
    // bytes.
    QByteArray line;
    while (line.size() < 150) line += "a=a+1 msg(hello world,title) ";
    line += "\r\n";
    // Adds whole lines while the next one fits, so the file stays within the limit and less than
    // one line below it.
    QByteArray bytes;
    while (bytes.size() + line.size() <= kMaximumProgramFileBytes) bytes += line;
    // Closed at the end of this block, so all the bytes are in the file before the editor opens
    // it.
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }
  const std::string editor =
      (QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/wendroed")).toStdString();
  const std::string settings = folder.filePath(QStringLiteral("config")).toStdString();
  const std::string store = folder.filePath(QStringLiteral("win")).toStdString();
  // This pipe becomes the editor's standard input, through which the test tells it to close.
  int input[2];
  QCOMPARE(pipe(input), 0);
  // Empties the output buffers before the fork, so that the child does not carry a copy of pending
  // output.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(input[0], 0);
    // The child must not keep the writing end, or its own input would not reach its end when the
    // parent closes the pipe.
    close(input[1]);
    setenv("WENDRO_HEADLESS", "1", 1);
    // Own folders for the settings and the store keep the run apart from those of the user running
    // the test.
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
    setenv("WENDRO_WINDIR", store.c_str(), 1);
    unsetenv("WENDRO_EVENTS");
    const std::string path = program.toStdString();
    execl(editor.c_str(), editor.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. Leaving with _exit skips the parent's clean-up code, such as
    // removing the temporary folder, and 127 fails the status check below.
    _exit(127);
  }
  QVERIFY(child > 0);
  close(input[0]);
  // The commands are read once the file is loaded: the editor then closes.
  QCOMPARE(write(input[1], "end\n", 4), ssize_t{4});
  close(input[1]);
  int status = 0;
  struct rusage used {};
  const QDeadlineTimer deadline(120000);
  pid_t ended = 0;
  // WNOHANG gives 0 while the editor runs, so the loop looks again every 20 ms for up to 120
  // seconds. wait4 also fills in the resource use of this one child.
  while ((ended = wait4(child, &status, WNOHANG, &used)) == 0 && !deadline.hasExpired()) {
    QThread::msleep(20);
  }
  if (ended == 0) {
    // The child is killed and then waited for, so that neither a running editor nor a dead entry
    // outlives the failed test.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    QFAIL("the editor did not load and close the file in time");
  }
  QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Linux reports the peak in units of 1024 bytes, hence the factor before comparing with a size
  // in bytes.
  const long peakBytes = used.ru_maxrss * 1024L;
  QVERIFY2(peakBytes < 10 * kMaximumProgramFileBytes,
           qPrintable(QStringLiteral("peak %1 MB").arg(peakBytes >> 20)));
}

// A save gives the new file the owner, group and mode of the file it replaces: the superuser
// saving another user's private file leaves it theirs and private.
void EditorFilesTest::savesKeepTheOwnerGroupAndMode() {
  if (geteuid() != 0) QSKIP("giving a file to another user needs the superuser");
  EditorFixture f;
  const Text path = f.file("theirs.prg", "old\r\n");
  const std::string native = toUtf8(path);
  QCOMPARE(chown(native.c_str(), 65534, 65534), 0);
  // Neither the group nor others may read the file, so a replacement made with ordinary default
  // permissions would show in the mode below.
  QCOMPARE(chmod(native.c_str(), 0600), 0);
  f.open(path);
  f.editor->setProgramText(u"new\r\n");
  QVERIFY(f.editor->Save());
  QCOMPARE(EditorFixture::bytes(path), QByteArray("new\r\n"));
  // Read by path after the save, so it describes whatever file now has the name. A new file made
  // by root would belong to root unless the save gave it away.
  struct stat saved {};
  QCOMPARE(stat(native.c_str(), &saved), 0);
  QCOMPARE(saved.st_uid, uid_t{65534});
  QCOMPARE(saved.st_gid, gid_t{65534});
  // The mask removes the file type, which shares this field with the permission bits: 0100600
  // becomes 0600.
  QCOMPARE(saved.st_mode & 07777, mode_t{0600});
}

QTEST_MAIN(EditorFilesTest)
#include "EditorFilesTest.moc"
