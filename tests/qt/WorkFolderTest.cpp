// The editor's working folder: its own in a build, ~/Wendro with the examples when installed.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "editor/WorkFolder.h"
#include "host/qt/QtText.h"

using namespace wendro;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class WorkFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_root.emplace();
    QVERIFY(m_root->isValid());
    m_home = m_root->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
    qputenv("HOME", m_home.toUtf8());
  }

  // A build's folder, which the editor can write and which no installation holds, is the
  // folder the system's rules name.
  void aBuildUsesItsOwnFolder() {
    const QString bin = m_root->filePath(QStringLiteral("build/bin"));
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(toQString(editorWorkFolder(fromQString(bin))), bin);
    QVERIFY(!QFileInfo::exists(m_home + QStringLiteral("/Wendro")));
  }

  // Installed: lib/wendro beside share/wendro. The first start makes ~/Wendro with copies of
  // the examples; later starts keep what the user did with them.
  void anInstalledEditorUsesWendroInTheHomeFolder() {
    const QString own = installation();
    const QString work = m_home + QStringLiteral("/Wendro");
    QCOMPARE(toQString(editorWorkFolder(fromQString(own))), work);
    QCOMPARE(readFile(work + QStringLiteral("/hello.prg")), QByteArray("msg(hello,t)\r\n"));
    QCOMPARE(readFile(work + QStringLiteral("/wendro.bmp")), QByteArray("BM picture"));

    QVERIFY(QFile::remove(work + QStringLiteral("/hello.prg")));
    writeFile(work + QStringLiteral("/wendro.bmp"), "changed");
    QCOMPARE(toQString(editorWorkFolder(fromQString(own))), work);
    QVERIFY(!QFileInfo::exists(work + QStringLiteral("/hello.prg")));
    QCOMPARE(readFile(work + QStringLiteral("/wendro.bmp")), QByteArray("changed"));
  }

  // A folder that cannot be written is an installation's, examples or not.
  void aFolderThatCannotBeWrittenIsInstalled() {
    if (geteuid() == 0) QSKIP("every folder can be written by root");
    const QString own = m_root->filePath(QStringLiteral("opt/wendro"));
    QVERIFY(QDir().mkpath(own));
    QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::ExeOwner));
    QCOMPARE(toQString(editorWorkFolder(fromQString(own))), m_home + QStringLiteral("/Wendro"));
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Without a home folder to make it in, the editor keeps to its own folder.
  void aHomeWhereNothingCanBeMadeLeavesTheOwnFolder() {
    const QString own = installation();
    writeFile(m_root->filePath(QStringLiteral("file")), "not a folder");
    qputenv("HOME", m_root->filePath(QStringLiteral("file")).toUtf8());
    QCOMPARE(toQString(editorWorkFolder(fromQString(own))), own);
  }

 private:
  // An installed tree with two examples; the editor's own folder.
  QString installation() {
    const QString prefix = m_root->filePath(QStringLiteral("usr"));
    const QString examples = prefix + QStringLiteral("/share/wendro/examples");
    const QString own = prefix + QStringLiteral("/lib/wendro");
    if (!QDir().mkpath(examples) || !QDir().mkpath(own)) return QString();
    writeFile(examples + QStringLiteral("/hello.prg"), "msg(hello,t)\r\n");
    writeFile(examples + QStringLiteral("/wendro.bmp"), "BM picture");
    return own;
  }

  std::optional<QTemporaryDir> m_root;
  QString m_home;
};

QTEST_MAIN(WorkFolderTest)
#include "WorkFolderTest.moc"
