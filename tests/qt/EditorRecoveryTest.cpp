// Recovery copies of unsaved text: kept a few seconds after typing and before every run and
// build, offered at the next start once their editor has gone (killed with SIGKILL here, in a
// child process), restored or discarded, gone once the text is saved, and one for each editor.
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <utime.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <memory>

#include "EditorFixture.h"
#include "editor/EditorTexts.h"
#include "editor/RecoveryCopy.h"
#include "editor/RecoveryKeeper.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// The child: the file it edits, and its settings folder.
constexpr const char* kChildFile = "WENDRO_TEST_CHILD_FILE";
constexpr const char* kChildSettings = "WENDRO_TEST_CHILD_SETTINGS";
constexpr const char* kTyped = "msg(typed)";

// The copy files (not the lock files) in [folder].
QStringList copiesIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("recovery-*.copy")}, QDir::Files);
}

std::string fileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  file.open(QIODevice::ReadOnly);
  return file.readAll().toStdString();
}

// Sets the modification time of [path] [seconds] from now.
void touch(const std::string& path, int seconds) {
  const time_t when = time(nullptr) + seconds;
  const utimbuf times{when, when};
  utime(path.c_str(), &times);
}

// The child process: an editor of the file named in its environment, in which "msg(typed)" is
// typed at the end; once its copy is written it says "kept" and waits to be killed.
int typeAndWait() {
  const QByteArray state = qgetenv("XDG_STATE_HOME");
  keepSettingsIn(QString::fromLocal8Bit(qgetenv(kChildSettings)));
  qputenv("XDG_STATE_HOME", state);
  const Text path = fromQString(QString::fromLocal8Bit(qgetenv(kChildFile)));
  EditorFixture f(StartupFile{path, toUtf8(path)});
  ProgramEdit& edit = f.editor->edit();
  edit.moveCursor(QTextCursor::End);
  QTest::keyClicks(&edit, kTyped);
  QElapsedTimer waited;
  waited.start();
  while (!f.editor->recovery().copy().exists() && waited.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  if (!f.editor->recovery().copy().exists()) return 1;
  std::puts("kept");
  std::fflush(stdout);
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
}

}  // namespace

class EditorRecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { keepSettingsIn(m_settings.path()); }
  // A recovery folder of its own for each test.
  void init() {
    m_state = std::make_unique<QTemporaryDir>();
    qputenv("XDG_STATE_HOME", m_state->path().toLocal8Bit());
  }

  void typedTextIsKeptAfterADelayAndGoesWhenSaved();
  void copiesAreWrittenBeforeRunAndBuild();
  void aKilledEditorsTextIsOfferedAndRestored();
  void noDiscardsTheCopyAndOpensTheCommandLinesFile();
  void onlyCopiesNewerThanTheirFileAreOfferedNewestFirst();
  void eachEditorKeepsItsOwnCopy();
  void aCopyThatCannotBeWrittenIsToldOnce();
  void givingTheTextUpDiscardsTheCopy();
  void theCopysBytesReadBack();

 private:
  QString folder() const { return m_state->path() + QStringLiteral("/wendro"); }
  // A copy as an editor that has ended leaves it, with its lock given up.
  void leaveCopy(const RecoveryContent& content) {
    RecoveryCopy copy(folder().toStdString());
    Text reason;
    QVERIFY2(copy.write(content, reason), toUtf8(reason).c_str());
  }

  QTemporaryDir m_settings;
  std::unique_ptr<QTemporaryDir> m_state;
};

void EditorRecoveryTest::typedTextIsKeptAfterADelayAndGoesWhenSaved() {
  EditorFixture f;
  const Text path = f.file("a.prg", "bell\r\n");
  f.open(path);
  RecoveryKeeper& keeper = f.editor->recovery();
  // Nothing waits while nothing changes.
  QVERIFY(!keeper.waiting());
  ProgramEdit& edit = f.editor->edit();
  edit.moveCursor(QTextCursor::End);
  QTest::keyClicks(&edit, kTyped);
  QVERIFY(keeper.waiting());
  QVERIFY(!keeper.copy().exists());
  QTRY_VERIFY_WITH_TIMEOUT(keeper.copy().exists(), 10000);
  QVERIFY(!keeper.waiting());
  const std::optional<RecoveryContent> kept = recoveryContent(fileBytes(keeper.copy().file()));
  QVERIFY(kept);
  QCOMPARE(kept->path, path);
  QCOMPARE(kept->file, toUtf8(path));
  QCOMPARE(kept->program.text, Text(u"bell\r\nmsg(typed)"));
  QCOMPARE(kept->program.encoding, ProgramEncoding::Cp932);
  // The text may be private: the copy is its user's alone.
  struct stat info {};
  QCOMPARE(::stat(keeper.copy().file().c_str(), &info), 0);
  QCOMPARE(info.st_mode & 0777, 0600u);
  QVERIFY(f.editor->Save());
  QVERIFY(!keeper.copy().exists());
  QVERIFY(copiesIn(folder()).isEmpty());
}

void EditorRecoveryTest::copiesAreWrittenBeforeRunAndBuild() {
  EditorFixture f;
  const Text path = f.file("b.prg", "bell\r\n");
  f.open(path);
  f.editor->setProgramText(u"msg(run)\r\n");
  // While the run shows its box, the text it runs is in the copy: a fault in the run loses
  // nothing.
  std::optional<RecoveryContent> duringRun;
  f.fake.dialogs.whileOpen = [&] {
    duringRun = recoveryContent(fileBytes(f.editor->recovery().copy().file()));
  };
  f.editor->StartRun();
  f.fake.dialogs.whileOpen = nullptr;
  QVERIFY(duringRun);
  QCOMPARE(duringRun->program.text, Text(u"msg(run)\r\n"));
  QVERIFY(f.editor->Save());
  QVERIFY(!f.editor->recovery().copy().exists());
  f.editor->setProgramText(u"msg(built)\r\n");
  f.editor->MakeExecutable();
  QCOMPARE(f.builder.builds.size(), size_t{1});
  const auto beforeBuild = recoveryContent(fileBytes(f.editor->recovery().copy().file()));
  QVERIFY(beforeBuild);
  QCOMPARE(beforeBuild->program.text, Text(u"msg(built)\r\n"));
}

void EditorRecoveryTest::aKilledEditorsTextIsOfferedAndRestored() {
  EditorFixture writer(std::nullopt, false);
  const QString path = toQString(writer.file("k.prg", "bell\r\n"));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kChildFile), path);
  env.insert(QString::fromLatin1(kChildSettings), m_settings.path());
  env.insert(QStringLiteral("XDG_STATE_HOME"), m_state->path());
  // The killed child cannot remove its temporary folders: they go with this test's own.
  env.insert(QStringLiteral("TMPDIR"), m_state->path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {});
  QVERIFY(child.waitForStarted());
  QElapsedTimer waited;
  waited.start();
  while (!child.canReadLine() && waited.elapsed() < 30000) child.waitForReadyRead(100);
  QCOMPARE(child.readLine().trimmed(), QByteArray("kept"));
  QCOMPARE(copiesIn(folder()).size(), 1);

  // The copy of an editor still running is never offered.
  {
    EditorFixture running(StartupFile{fromQString(path), path.toStdString()}, false);
    running.editor->setRecoveryOffered(true);
    running.show();
    QVERIFY(running.fake.dialogs.boxes.empty());
    QCOMPARE(running.editor->programText(), Text(u"bell\r\n"));
  }

  // Killed: nothing of it runs to give its copy up.
  QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
  QVERIFY(child.waitForFinished(10000));
  QCOMPARE(child.exitStatus(), QProcess::CrashExit);
  QCOMPARE(copiesIn(folder()).size(), 1);

  EditorFixture f(StartupFile{fromQString(path), path.toStdString()}, false);
  f.editor->setRecoveryOffered(true);
  f.fake.dialogs.answers.push_back(Answer::Yes);
  f.show();
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  const Box& offer = f.fake.dialogs.boxes.front();
  QCOMPARE(offer.buttons, Buttons::YesNo);
  QVERIFY(offer.text.starts_with(editor_text::kRecoveredHead));
  QVERIFY(offer.text.find(Text(editor_text::kRecoveredFile) + fromQString(path)) != Text::npos);
  // Restored in place of the file, as that file, marked changed.
  QCOMPARE(f.editor->programText(), Text(u"bell\r\nmsg(typed)"));
  QCOMPARE(f.editor->CurrentPath(), fromQString(path));
  QCOMPARE(f.caption(), path + QStringLiteral(" - Kelp Wendro"));
  QVERIFY(f.editor->Changed());
  // Its copy is this editor's own now; the one it came from is gone.
  QVERIFY(f.editor->recovery().copy().exists());
  QCOMPARE(copiesIn(folder()),
           QStringList{
               QFileInfo(QString::fromStdString(f.editor->recovery().copy().file())).fileName()});
  QVERIFY(f.editor->Save());
  QCOMPARE(EditorFixture::bytes(fromQString(path)), QByteArray("bell\r\nmsg(typed)\r\n"));
  QVERIFY(copiesIn(folder()).isEmpty());
}

void EditorRecoveryTest::noDiscardsTheCopyAndOpensTheCommandLinesFile() {
  EditorFixture writer(std::nullopt, false);
  const Text path = writer.file("n.prg", "bell\r\n");
  touch(toUtf8(path), -10);
  leaveCopy({path, toUtf8(path), {u"msg(lost)\r\n", ProgramEncoding::Utf8}});
  EditorFixture f(StartupFile{path, toUtf8(path)}, false);
  f.editor->setRecoveryOffered(true);
  f.fake.dialogs.answers.push_back(Answer::No);
  f.show();
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  QCOMPARE(f.editor->programText(), Text(u"bell\r\n"));
  QVERIFY(!f.editor->Changed());
  QVERIFY(copiesIn(folder()).isEmpty());
  QVERIFY(QDir(folder()).entryList(QDir::Files).isEmpty());
}

void EditorRecoveryTest::onlyCopiesNewerThanTheirFileAreOfferedNewestFirst() {
  EditorFixture writer(std::nullopt, false);
  const Text saved = writer.file("s.prg", "bell\r\n");
  // Overtaken by a later save of its file: removed unasked.
  leaveCopy({saved, toUtf8(saved), {u"msg(old)\r\n", ProgramEncoding::Cp932}});
  touch(toUtf8(saved), 60);
  // A text never saved, then a later one whose file is gone.
  leaveCopy({Text(), std::string(), {u"msg(new text)\r\n", ProgramEncoding::Cp932}});
  const std::string gone = toUtf8(writer.file("gone.prg", "bell\r\n"));
  const QStringList before = copiesIn(folder());
  leaveCopy({fromUtf8(gone), gone, {u"msg(gone)\r\n", ProgramEncoding::Utf8WithMark}});
  QFile::remove(QString::fromStdString(gone));
  // The later copy is written later.
  QStringList after = copiesIn(folder());
  for (const QString& name : before) after.removeAll(name);
  QCOMPARE(after.size(), 1);
  touch((folder() + QLatin1Char('/') + after.front()).toStdString(), 5);

  EditorFixture f(std::nullopt, false);
  f.editor->setRecoveryOffered(true);
  f.fake.dialogs.answers = {Answer::No, Answer::Yes};
  f.show();
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{2});
  QVERIFY(f.fake.dialogs.boxes[0].text.find(fromUtf8(gone)) != Text::npos);
  QVERIFY(f.fake.dialogs.boxes[1].text.find(editor_text::kRecoveredNew) != Text::npos);
  QCOMPARE(f.editor->programText(), Text(u"msg(new text)\r\n"));
  QVERIFY(f.editor->CurrentPath().empty());
  QCOMPARE(f.caption(), toQString(editor_text::kCaptionNew));
  QVERIFY(f.editor->Changed());
  // Only this editor's own copy is left.
  QCOMPARE(copiesIn(folder()).size(), 1);
}

void EditorRecoveryTest::eachEditorKeepsItsOwnCopy() {
  EditorFixture first;
  EditorFixture second;
  first.editor->setProgramText(u"msg(first)\r\n");
  second.editor->setProgramText(u"msg(second)\r\n");
  first.editor->recovery().keepNow();
  second.editor->recovery().keepNow();
  QCOMPARE(copiesIn(folder()).size(), 2);
  QVERIFY(first.editor->recovery().copy().file() != second.editor->recovery().copy().file());
  QCOMPARE(recoveryContent(fileBytes(first.editor->recovery().copy().file()))->program.text,
           Text(u"msg(first)\r\n"));
  QCOMPARE(recoveryContent(fileBytes(second.editor->recovery().copy().file()))->program.text,
           Text(u"msg(second)\r\n"));
  // Neither is offered while its editor lives.
  EditorFixture third(std::nullopt, false);
  third.editor->setRecoveryOffered(true);
  third.show();
  QVERIFY(third.fake.dialogs.boxes.empty());
}

void EditorRecoveryTest::aCopyThatCannotBeWrittenIsToldOnce() {
  // The state folder is a file: nothing can be made in it.
  const QString blocked = m_state->filePath(QStringLiteral("blocked"));
  QFile(blocked).open(QIODevice::WriteOnly);
  qputenv("XDG_STATE_HOME", blocked.toLocal8Bit());
  EditorFixture f;
  f.editor->setProgramText(u"msg(a)\r\n");
  f.editor->recovery().keepNow();
  f.editor->setProgramText(u"msg(b)\r\n");
  f.editor->recovery().keepNow();
  QCOMPARE(f.fake.dialogs.boxes.size(), size_t{1});
  QVERIFY(f.fake.dialogs.boxes[0].text.starts_with(editor_text::kRecoveryNotWritten));
  QCOMPARE(f.fake.dialogs.boxes[0].icon, Icon::Exclamation);
  QVERIFY(!f.editor->recovery().copy().exists());
  // The text itself is untouched and can still be saved.
  QCOMPARE(f.editor->programText(), Text(u"msg(b)\r\n"));
}

void EditorRecoveryTest::givingTheTextUpDiscardsTheCopy() {
  EditorFixture f;
  const Text path = f.file("g.prg", "bell\r\n");
  // No to the save question, then New: the text is given up.
  f.editor->setProgramText(u"msg(a)\r\n");
  f.editor->recovery().keepNow();
  QVERIFY(f.editor->recovery().copy().exists());
  f.fake.dialogs.answers.push_back(Answer::No);
  f.editor->NewFile();
  QVERIFY(copiesIn(folder()).isEmpty());
  // Open cancelled after No: the text is still there, and so is its copy.
  f.editor->setProgramText(u"msg(b)\r\n");
  f.editor->recovery().keepNow();
  f.fake.dialogs.answers.push_back(Answer::No);
  f.editor->Open();
  QVERIFY(f.editor->Changed());
  QCOMPARE(copiesIn(folder()).size(), 1);
  // No as the window closes.
  f.fake.dialogs.answers.push_back(Answer::No);
  QVERIFY(f.editor->close());
  QVERIFY(f.ended);
  QVERIFY(copiesIn(folder()).isEmpty());
}

void EditorRecoveryTest::theCopysBytesReadBack() {
  const RecoveryContent contents[] = {
      {u"a b/ここ\n.prg", "/tmp/a b/ここ\n.prg", {u"msg(\U0001F600)\r\n", ProgramEncoding::Utf8}},
      {Text(), std::string(), {Text(), ProgramEncoding::Cp932}},
      {u"x.prg", "/x.prg", {u"\r\n\r\nline\r\n", ProgramEncoding::Utf8WithMark}},
  };
  for (const RecoveryContent& content : contents) {
    QVERIFY(recoveryContent(recoveryBytes(content)) == content);
  }
  QVERIFY(!recoveryContent("not a copy\n\nmsg(a)"));
  QVERIFY(!recoveryContent("Wendro recovery copy\npath=\nfile=\n\nmsg(a)"));
}

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (!qEnvironmentVariableIsEmpty(kChildFile)) return typeAndWait();
  EditorRecoveryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "EditorRecoveryTest.moc"
