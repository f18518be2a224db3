// The editor's settings table: the defaults of an empty store, each key read at and beyond its
// bounds and written again, and the text the store file keeps.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "editor/Settings.h"
#include "host/qt/QtText.h"

using namespace wendro;

namespace {

// The text of [key] in the group "Settings" of the store file [path]; "<none>" when absent.
QString storedText(const QString& path, const char* key) {
  // A QSettings opened on a path sees at once what another one in the same process has set there,
  // so a test may ask for the text while its writer is still open and has not been synced.
  QSettings store(path, QSettings::IniFormat);
  const QString name = QStringLiteral("Settings/") + QLatin1String(key);
  // toString gives an empty string both for an absent key and for one that holds empty text, so
  // presence is asked first; theSizeOnlyWithTheSize depends on telling the two apart.
  return store.contains(name) ? store.value(name).toString() : QStringLiteral("<none>");
}

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void anEmptyStoreGivesTheDefaults();
  void eachKeyAtAndBeyondItsBounds();
  void theSizeOnlyWithTheSize();

 private:
  QString file(const char* name) const { return m_folder.filePath(QLatin1String(name)); }
  // One folder serves the whole run, since QTest calls the slots on a single object. Files left by
  // one case are still there for the next, so tests use names of their own or remove the files
  // before they begin.
  QTemporaryDir m_folder;
};

void SettingsTest::anEmptyStoreGivesTheDefaults() {
  QSettings empty(file("empty.conf"), QSettings::IniFormat);
  const EditorSettings loaded = LoadSettings(empty);
  const EditorSettings made;
  // The values a new EditorSettings starts with and those LoadSettings falls back on are kept in
  // two places as far as a caller can tell; both go through the same checks so that they cannot
  // drift apart.
  for (const EditorSettings& s : {loaded, made}) {
    QCOMPARE(s.FormXPos, 200.0);
    QCOMPARE(s.FormYPos, 100.0);
    QCOMPARE(s.FormXSize, 8000.0);
    QCOMPARE(s.FormYSize, 6000.0);
    QCOMPARE(s.Windowstate, 0);
    QCOMPARE(toQString(s.Fontface), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(s.Fontsize, 12.0);
    QVERIFY(s.Endmes);
    QVERIFY(s.Formin);
    QCOMPARE(s.Errmes, 2);
  }
}

// A value is read when it is one of its key's, and else the key's default; either way it is
// written again as the store keeps it.
void SettingsTest::eachKeyAtAndBeyondItsBounds() {
  // Whole-number keys round halves to the even neighbour before the bounds are tested: Windowstate
  // 1.5 gives 2 and Errmes 254.5 gives 254, while 2.6 becomes 3 and falls back to 0. Positions and
  // sizes keep their fraction, and a size must be above 0, so 0.5 stays and 0 gives the default.
  // Blanks around numbers and truth values are ignored, but those around a font name are kept
  // unless there is nothing else.
  const struct {
    const char* key;
    const char* stored;
    const char* written;
  } cases[] = {
      {"FormXPos", "-491505", "-491505"},
      {"FormXPos", "491505", "491505"},
      {"FormXPos", "-491506", "200"},
      {"FormXPos", "491505.5", "200"},
      {"FormXPos", " 12.5 ", "12.5"},
      {"FormXPos", "left", "200"},
      {"FormXPos", "1e400", "200"},
      {"FormYPos", "-491505", "-491505"},
      {"FormYPos", "491506", "100"},
      {"FormXSize", "491505", "491505"},
      {"FormXSize", "0.5", "0.5"},
      {"FormXSize", "0", "8000"},
      {"FormXSize", "-5", "8000"},
      {"FormXSize", "491506", "8000"},
      {"FormYSize", "0.25", "0.25"},
      {"FormYSize", "0", "6000"},
      {"FormYSize", "491505", "491505"},
      {"FormYSize", "491505.5", "6000"},
      {"Windowstate", "2", "2"},
      {"Windowstate", "1.5", "2"},
      {"Windowstate", "2.6", "0"},
      {"Windowstate", "1", "1"},
      {"Windowstate", "-1", "0"},
      {"Errmes", "0", "0"},
      {"Errmes", "255", "255"},
      {"Errmes", "254.5", "254"},
      {"Errmes", "255.5", "2"},
      {"Errmes", "-1", "2"},
      {"Errmes", "3", "3"},
      {"Errmes", "mode", "2"},
      {"Fontsize", "1", "1"},
      {"Fontsize", "2048", "2048"},
      {"Fontsize", "0.99", "12"},
      {"Fontsize", "2049", "12"},
      {"Fontsize", "10.5", "10.5"},
      {"Fontface", "IPAGothic", "IPAGothic"},
      {"Fontface", " a b ", " a b "},
      {"Fontface", "   ", "ＭＳ ゴシック"},
      {"Endmes", "False", "False"},
      {"Endmes", "TRUE", "True"},
      {"Endmes", "0", "False"},
      {"Endmes", "-1", "True"},
      {"Endmes", "perhaps", "True"},
      {"Formin", " false ", "False"},
      {"Formin", "2", "True"},
      {"Formin", "", "True"},
  };
  for (const auto& c : cases) {
    const QString in = file("in.conf");
    const QString out = file("out.conf");
    // Without this, the key of an earlier case would still be in the input store when the next one
    // is loaded.
    QFile::remove(in);
    QFile::remove(out);
    {
      // The inner block ends this writer before the load; its destructor writes the file out.
      QSettings store(in, QSettings::IniFormat);
      store.setValue(QStringLiteral("Settings/") + QLatin1String(c.key),
                     QString::fromUtf8(c.stored));
    }
    QSettings stored(in, QSettings::IniFormat);
    QSettings written(out, QSettings::IniFormat);
    // True asks for the size keys as well, without which the FormXSize and FormYSize cases would
    // find nothing in the output.
    SaveSettings(written, LoadSettings(stored), true);
    QVERIFY2(storedText(out, c.key) == QString::fromUtf8(c.written),
             qPrintable(QStringLiteral("%1=%2 gave %3")
                            .arg(QLatin1String(c.key), QString::fromUtf8(c.stored),
                                 storedText(out, c.key))));
  }
}

// A maximised window keeps the size saved before: the size keys are written only with the size,
// the others always, every value as text.
void SettingsTest::theSizeOnlyWithTheSize() {
  QFile::remove(file("sized.conf"));
  {
    QSettings store(file("sized.conf"), QSettings::IniFormat);
    // Only the width is there beforehand. After a save without the size it must still be 9000, not
    // 1234, and the height must not have been added.
    store.setValue(QStringLiteral("Settings/FormXSize"), QStringLiteral("9000"));
    EditorSettings s;
    s.FormXSize = 1234;
    s.FormYSize = 567;
    s.Fontsize = 10.5;
    s.Endmes = false;
    SaveSettings(store, s, false);
  }
  const struct {
    const char* key;
    const char* text;
  } expected[] = {{"Formin", "True"},      {"Endmes", "False"},
                  {"Fontsize", "10.5"},    {"Errmes", "2"},
                  {"FormXPos", "200"},     {"FormYPos", "100"},
                  {"Windowstate", "0"},    {"FormXSize", "9000"},
                  {"FormYSize", "<none>"}, {"Fontface", "ＭＳ ゴシック"}};
  for (const auto& e : expected) {
    QCOMPARE(storedText(file("sized.conf"), e.key), QString::fromUtf8(e.text));
  }
  // The file is read past QSettings, which would hide how a value was written: a real bool would
  // stand there as a lower-case "true". The newlines around each sought line make it match as a
  // whole, so no quotes or other additions pass.
  QFile raw(file("sized.conf"));
  QVERIFY(raw.open(QIODevice::ReadOnly));
  const QByteArray bytes = raw.readAll();
  for (const char* line : {"\nEndmes=False\n", "\nFormin=True\n", "\nFontsize=10.5\n"}) {
    QVERIFY2(bytes.contains(line), bytes.constData());
  }
}

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
