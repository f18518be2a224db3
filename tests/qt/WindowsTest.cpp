// The text and picture windows, the picture slots and inputwait on Qt.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "EngineOnQt.h"
#include "host/qt/PictureWindow.h"
#include "host/qt/TextWindow.h"
#include "unit/FifoPartner.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// A 1 x 1 GIF whose only pixel is red, written byte by byte: Qt reads GIF
// files but does not write them.
const char kRedGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

// Writes a [width] x [height] picture of [rgb] in [format] into [folder].
QString writePicture(const StatementSafeFolder& folder, const QString& name, const char* format,
                     int width, int height, QRgb rgb) {
  // Format_RGB32 has no alpha channel, so a lossless file gives back exactly the opaque value qRgb
  // makes, and tests can compare pixels for equality.
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(rgb);
  const QString path = folder.filePath(name);
  // QVERIFY cannot be used here because it returns without a value, so a picture that cannot be
  // written ends the whole program instead.
  if (!picture.save(path, format)) qFatal("cannot write %s", qPrintable(path));
  return path;
}

// Builds one statement for the engine: "loadpic" with "3,/tmp/a.png" becomes
// loadpic(3,/tmp/a.png). The arguments go in as they stand, without quoting.
Text statement(const std::string& keyword, const QString& arguments) {
  return line(keyword + "(" + arguments.toStdString() + ")");
}

// The room a window keeps beyond its label or picture: 100 twips in whole pixels. At 15 twips a
// pixel, 100 / 15 = 6.67 gives 7. The horizontal scale serves for the height as well.
int margin(QtWindows& windows) { return qRound(100 / windows.twipsPerPixelX()); }

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Every test builds its own EngineOnQt, so windows, picture slots and the
// clicked window do not carry over from one test to the next.
class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void textWindowStartsFromItsDesign();
  void settextFitsLabelAndWindowWithoutShowingIt();
  void settextKeepsCommasAndIgnoresTheRest();
  void movetextAndCentertextPlaceTheWindow();
  void pictureWindowStartsFromItsDesign();
  void setpicFitsAreaAndWindowToThePicture();
  void emptySlotEmptiesTheAreaAndKeepsItsSize();
  void setpicOutsideTheSlotsFails();
  void loadpicReadsEveryCommonFormat_data();
  void loadpicReadsEveryCommonFormat();
  void loadpicFailuresKeepTheSlot_data();
  void loadpicFailuresKeepTheSlot();
  void loadpicWithAnEmptyPathEmptiesTheSlot();
  void loadpicFindsTheFileFromTheLowerCasePath();
  void clicksSetTheWindowClicked();
  void framesOutsideLabelAndAreaSetNothing();
  void inputwaitEndsOnlyOnAClickOfItsWindow();
  void earlierClickEndsTheWaitAtOnce();
  void inputwaitOutsideOneToThreeFails_data();
  void inputwaitOutsideOneToThreeFails();
  void waitForAHiddenWindowEndsOnAStopRequest();
  void closingAnOutputWindowStopsTheRun_data();
  void closingAnOutputWindowStopsTheRun();
};

void WindowsTest::textWindowStartsFromItsDesign() {
  EngineOnQt e;
  const double f = e.windows.twipsPerPixelX();
  e.run({u"showtext"});
  TextWindow& window = *e.windows.textWindow();
  QVERIFY(window.isVisible());
  // The design is in twips and each value is rounded by itself. At 15 twips a pixel this is
  // position 125, 115 and size 268 x 73.
  QCOMPARE(window.geometry(),
           QRect(qRound(1875 / f), qRound(1725 / f), qRound(4020 / f), qRound(1095 / f)));
  QCOMPARE(window.label().text(), QString());
  e.run({u"hidetext"});
  QVERIFY(!window.isVisible());
}

void WindowsTest::settextFitsLabelAndWindowWithoutShowingIt() {
  EngineOnQt e;
  e.run({u"settext(Hello)"});
  TextWindow& window = *e.windows.textWindow();
  QVERIFY(!window.isVisible());
  // Taken before the second settext and showtext, so that the last check proves neither resizing
  // nor showing moves the window.
  const QPoint designPosition = window.pos();
  QCOMPARE(window.label().text(), QStringLiteral("Hello"));
  const QSize label = window.label().size();
  // The exact width depends on the font, so the test asks only that the label has room for more
  // than the text without its last letter.
  QVERIFY(label.width() > window.label().fontMetrics().horizontalAdvance(QStringLiteral("Hell")));
  QCOMPARE(window.size(), label + QSize(margin(e.windows), margin(e.windows)));
  // The longer text must widen the label, and the window must follow with the same margin rather
  // than keep its earlier size.
  e.run({u"settext(Hello, a much longer text)"});
  QVERIFY(window.label().width() > label.width());
  QCOMPARE(window.size(), window.label().size() + QSize(margin(e.windows), margin(e.windows)));
  e.run({u"showtext"});
  QVERIFY(window.isVisible());
  QCOMPARE(window.pos(), designPosition);
}

void WindowsTest::settextKeepsCommasAndIgnoresTheRest() {
  EngineOnQt e;
  // The comma belongs to the text here; it does not start a second argument.
  e.run({u"settext(a,b)"});
  QCOMPARE(e.windows.textWindow()->label().text(), QStringLiteral("a,b"));
  // The text ends at the closing bracket, and what follows it is dropped without a failure.
  e.run({u"settext(X y) rest"});
  QCOMPARE(e.windows.textWindow()->label().text(), QStringLiteral("X y"));
  QVERIFY(e.takeFailures().empty());
  // Without a closing bracket the statement fails with 5. The label is "Settext" with a capital,
  // although the statement was written in lower case.
  e.run({u"settext(open"});
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].label, Text(u"Settext"));
  QCOMPARE(failures[0].number, 5);
}

void WindowsTest::movetextAndCentertextPlaceTheWindow() {
  EngineOnQt e;
  e.run({u"movetext(30,40)"});
  TextWindow& window = *e.windows.textWindow();
  QCOMPARE(window.pos(), QPoint(30, 40));
  // A word where a number is expected counts as 0 and is no failure: x goes from 30 to 0.
  e.run({u"movetext(abc,0)"});
  QCOMPARE(window.pos(), QPoint(0, 0));
  // The text comes first because settext changes the window's size, and the centred position is
  // worked out from that size.
  e.run({u"settext(Centred text)", u"centertext"});
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Only the final difference is rounded. On a screen 1920 wide, a window 101 wide goes to 960 -
  // 50.5 = 909.5, which becomes 910.
  QCOMPARE(window.pos(), QPoint(qRound(screen.width() / 2.0 - window.width() / 2.0),
                                qRound(screen.height() / 2.0 - window.height() / 2.0)));
  e.run({u"movepic(5,6)"});
  QCOMPARE(e.windows.pictureWindow()->pos(), QPoint(5, 6));
  e.run({u"centerpic"});
  const PictureWindow& picture = *e.windows.pictureWindow();
  QCOMPARE(picture.pos(), QPoint(qRound(screen.width() / 2.0 - picture.width() / 2.0),
                                 qRound(screen.height() / 2.0 - picture.height() / 2.0)));
  // One coordinate is not enough. The single failure found below also shows that the earlier
  // statements, movetext(abc,0) among them, reported nothing.
  e.run({u"movetext(1)"});
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].label, Text(u"Movetext"));
}

void WindowsTest::pictureWindowStartsFromItsDesign() {
  EngineOnQt e;
  const double f = e.windows.twipsPerPixelX();
  e.run({u"showpic"});
  PictureWindow& window = *e.windows.pictureWindow();
  QVERIFY(window.isVisible());
  QCOMPARE(window.geometry(),
           QRect(qRound(4860 / f), qRound(2085 / f), qRound(3315 / f), qRound(1320 / f)));
  // The area is 15 twips lower than its window. At 15 twips a pixel the window is 221 x 88 and the
  // area 221 x 87.
  QCOMPARE(window.area().size(), QSize(qRound(3315 / f), qRound(1305 / f)));
  e.run({u"hidepic"});
  QVERIFY(!window.isVisible());
}

void WindowsTest::setpicFitsAreaAndWindowToThePicture() {
  EngineOnQt e;
  StatementSafeFolder folder;
  const QString path = writePicture(folder, "a.png", "PNG", 50, 40, qRgb(0, 128, 0));
  // loadpic only fills slot 3; it takes setpic to bring the picture into the window.
  e.run(statement("loadpic", "3," + path));
  e.run({u"setpic(3)"});
  PictureWindow& window = *e.windows.pictureWindow();
  QVERIFY(!window.isVisible());
  QCOMPARE(window.area().size(), QSize(50, 40));
  // The window takes the picture's size plus the margin in both directions: with a margin of 7
  // pixels, 57 x 47. It no longer has its design size.
  QCOMPARE(window.size(), QSize(50, 40) + QSize(margin(e.windows), margin(e.windows)));
  QCOMPARE(window.area().picture().pixel(10, 10), qRgb(0, 128, 0));
  QVERIFY(e.takeFailures().empty());
}

void WindowsTest::emptySlotEmptiesTheAreaAndKeepsItsSize() {
  EngineOnQt e;
  StatementSafeFolder folder;
  e.run(statement("loadpic", "1," + writePicture(folder, "a.png", "PNG", 30, 20, qRgb(1, 2, 3))));
  // Slot 3 was never loaded. Setting it removes the picture of slot 1 from the area, but the area
  // stays 30 x 20.
  e.run({u"setpic(1)", u"setpic(3)"});
  PictureWindow& window = *e.windows.pictureWindow();
  QVERIFY(window.area().picture().isNull());
  QCOMPARE(window.area().size(), QSize(30, 20));
  // The picture is set again first, since the area is already empty and clearpic would otherwise
  // have nothing to remove.
  e.run({u"setpic(1)", u"clearpic"});
  QVERIFY(window.area().picture().isNull());
  QCOMPARE(window.area().size(), QSize(30, 20));
  // clearpic leaves the slot alone.
  e.run({u"setpic(1)"});
  QVERIFY(!window.area().picture().isNull());
}

void WindowsTest::setpicOutsideTheSlotsFails() {
  EngineOnQt e;
  // A failing statement does not keep the next from running, so the three failures arrive in
  // statement order. 99999 gets another number than 0 and 11, which are merely outside the slots.
  e.run({u"setpic(11)", u"setpic(0)", u"setpic(99999)"});
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{3});
  QCOMPARE(failures[0].label, Text(u"setpic"));
  QCOMPARE(failures[0].number, 340);
  QCOMPARE(failures[1].number, 340);
  QCOMPARE(failures[2].number, 6);
}

void WindowsTest::loadpicReadsEveryCommonFormat_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("format");
  QTest::addRow("BMP") << "p.bmp" << QByteArray("BMP");
  QTest::addRow("PNG") << "p.png" << QByteArray("PNG");
  QTest::addRow("JPEG") << "p.jpg" << QByteArray("JPEG");
  // The empty format tells the test to write the bytes of kRedGif itself instead of asking Qt to
  // save a picture.
  QTest::addRow("GIF") << "p.gif" << QByteArray();
}

void WindowsTest::loadpicReadsEveryCommonFormat() {
  QFETCH(QString, name);
  QFETCH(QByteArray, format);
  EngineOnQt e;
  StatementSafeFolder folder;
  QString path;
  if (format.isEmpty()) {
    path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length comes from the array because the data has zero bytes inside it; the 1 taken off
    // is the zero that ends the literal.
    file.write(kRedGif, sizeof kRedGif - 1);
  } else {
    path = writePicture(folder, name, format.constData(), 8, 8, qRgb(255, 0, 0));
  }
  e.run(statement("loadpic", "2," + path));
  QVERIFY(e.takeFailures().empty());
  // The slot is checked through the stage: printed at 0,0, the picture puts its own first pixel at
  // the stage's pixel 0,0.
  e.run({u"screen(1)", u"printpic(2,0,0)"});
  QVERIFY(e.takeFailures().empty());
  const QColor painted(e.pixel(0, 0));
  // JPEG keeps the colour only roughly.
  QVERIFY(painted.red() > 200 && painted.green() < 60 && painted.blue() < 60);
}

void WindowsTest::loadpicFailuresKeepTheSlot_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("number");
  QTest::addRow("missing file") << "no-such-file.bmp" << 53;
  QTest::addRow("missing folder") << "missing-dir/a.bmp" << 76;
  QTest::addRow("not a picture") << "text.bmp" << 481;
  QTest::addRow("a folder") << "sub" << 75;
  // A pipe would wait on the program at its other end, a device read
  // without end: neither is opened.
  QTest::addRow("a pipe") << "pipe" << 75;
  // The leading slash makes the test use this path as it is; the other names are looked up in the
  // test's folder.
  QTest::addRow("a device") << "/dev/zero" << 75;
}

void WindowsTest::loadpicFailuresKeepTheSlot() {
  QFETCH(QString, file);
  QFETCH(int, number);
  EngineOnQt e;
  StatementSafeFolder folder;
  // Blue, so that the slot's old content can be told from the red picture the pipe offers.
  const QString good = writePicture(folder, "good.png", "PNG", 4, 4, qRgb(0, 0, 255));
  QFile text(folder.filePath("text.bmp"));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("not a picture at all");
  // Closing writes the buffered bytes out, so that loadpic finds a file with content that is no
  // picture.
  text.close();
  QVERIFY(QDir(folder.path()).mkdir("sub"));
  // The pipe offers a complete GIF. If loadpic did read it, the load would succeed and the
  // expected failure would not appear.
  testing_support::FifoPartner pipe(folder.filePath("pipe").toStdString(),
                                    testing_support::FifoPartner::Writes,
                                    std::string(kRedGif, sizeof kRedGif - 1));
  QVERIFY(pipe.made());
  e.run(statement("loadpic", "2," + good));
  e.run(statement("loadpic", "2," + (file.startsWith('/') ? file : folder.filePath(file))));
  const std::vector<ReportedFailure> failures = e.takeFailures();
  // Exactly one failure means that loading the good picture reported none.
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].label, Text(u"loadpic"));
  QCOMPARE(failures[0].number, number);
  e.run({u"screen(1)", u"printpic(2,0,0)"});
  // The pixel is still blue, so the failed load neither emptied nor replaced the slot.
  QCOMPARE(e.pixel(0, 0), qRgb(0, 0, 255));
}

void WindowsTest::loadpicWithAnEmptyPathEmptiesTheSlot() {
  EngineOnQt e;
  StatementSafeFolder folder;
  e.run(statement("loadpic", "2," + writePicture(folder, "a.png", "PNG", 4, 4, qRgb(0, 0, 255))));
  // Emptying slot 2 is no failure in itself; it shows when printpic finds nothing to print. An
  // empty path does not excuse a wrong slot: 11 still fails with 340.
  e.run({u"loadpic(2,)", u"printpic(2,0,0)", u"loadpic(11,)"});
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{2});
  QCOMPARE(failures[0].label, Text(u"printpic"));
  QCOMPARE(failures[0].number, 481);
  QCOMPARE(failures[1].label, Text(u"loadpic"));
  QCOMPARE(failures[1].number, 340);
}

void WindowsTest::loadpicFindsTheFileFromTheLowerCasePath() {
  EngineOnQt e;
  StatementSafeFolder folder;
  // The folder must exist first, because saving a picture does not create it.
  QVERIFY(QDir(folder.path()).mkdir("pics"));
  writePicture(folder, "pics/a.bmp", "BMP", 4, 4, qRgb(0, 255, 0));
  // The statement names the file with backslashes and capitals, while the disk holds pics/a.bmp.
  // The load must still find it.
  e.run(statement("LoadPic", "1," + folder.path() + "\\PICS\\A.BMP"));
  QVERIFY(e.takeFailures().empty());
  e.run({u"screen(1)", u"printpic(1,0,0)"});
  QCOMPARE(e.pixel(0, 0), qRgb(0, 255, 0));
}

void WindowsTest::clicksSetTheWindowClicked() {
  EngineOnQt e;
  e.run({u"screen(1)", u"settext(Click me)", u"showtext", u"showpic"});
  // The numbers are 1 for the stage, 2 for the picture window and 3 for the text window. The
  // clicks go to the area and the label inside the windows, not to the windows themselves.
  QTest::mouseClick(e.windows.stageWindow(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(e.state().ClickedWindow, std::int16_t{1});
  QTest::mouseClick(&e.windows.pictureWindow()->area(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(e.state().ClickedWindow, std::int16_t{2});
  QTest::mouseClick(&e.windows.textWindow()->label(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(e.state().ClickedWindow, std::int16_t{3});
  // The value is 3 before this, so the 1 can only come from the double click.
  QTest::mouseDClick(e.windows.stageWindow(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(e.state().ClickedWindow, std::int16_t{1});
}

void WindowsTest::framesOutsideLabelAndAreaSetNothing() {
  EngineOnQt e;
  e.run({u"settext(Click me)", u"showtext", u"showpic"});
  TextWindow& text = *e.windows.textWindow();
  // QTest hands the click to the widget it is given, not to a child under the point, so here the
  // window itself receives it and not the label.
  QTest::mouseClick(&text, Qt::LeftButton, {}, QPoint(text.width() - 1, text.height() - 1));
  PictureWindow& picture = *e.windows.pictureWindow();
  QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(0, 0));
  QCOMPARE(e.state().ClickedWindow, std::int16_t{0});
}

void WindowsTest::inputwaitEndsOnlyOnAClickOfItsWindow() {
  EngineOnQt e;
  e.run({u"screen(1)", u"settext(Label)", u"showtext"});
  std::vector<int> seen;
  // First the text label, which must not end a wait for the stage; then the
  // stage, which must.
  QTimer::singleShot(0, [&] {
    // Runs inside the wait started below. The label's click is recorded as 3 while the run waits
    // for 1.
    QTest::mouseClick(&e.windows.textWindow()->label(), Qt::LeftButton, {}, QPoint(3, 3));
    seen.push_back(e.state().ClickedWindow);
    // A second timer needs another turn of the event loop, so it fires within the run only if the
    // wait outlived the first click. Had the wait ended, seen would hold a single 3.
    QTimer::singleShot(0, [&] {
      seen.push_back(e.state().ClickedWindow);
      QTest::mouseClick(e.windows.stageWindow(), Qt::LeftButton, {}, QPoint(3, 3));
    });
  });
  // This call blocks until the wait ends, which is why the clicks are put on timers beforehand.
  e.run({u"inputwait(1)"});
  const std::vector<int> expected = {3, 3};
  QCOMPARE(seen, expected);
  // The wait uses up the click that ends it and sets the clicked window back to 0.
  QCOMPARE(e.state().ClickedWindow, std::int16_t{0});
  QVERIFY(e.takeFailures().empty());
}

void WindowsTest::earlierClickEndsTheWaitAtOnce() {
  EngineOnQt e;
  e.run({u"screen(1)"});
  // No wait is running yet; the click stays in ClickedWindow until inputwait looks for it.
  QTest::mouseClick(e.windows.stageWindow(), Qt::LeftButton, {}, QPoint(3, 3));
  e.run({u"inputwait(1)"});
  QCOMPARE(e.state().ClickedWindow, std::int16_t{0});
  // A second wait needs a new click.
  bool clicked = false;
  QTimer::singleShot(0, [&] {
    clicked = true;
    QTest::mouseClick(e.windows.stageWindow(), Qt::LeftButton, {}, QPoint(3, 3));
  });
  // The first wait used up the earlier click, so this one has to handle events until the timer
  // brings a new one.
  e.run({u"inputwait(1)"});
  QVERIFY(clicked);
}

void WindowsTest::inputwaitOutsideOneToThreeFails_data() {
  QTest::addColumn<Text>("statement");
  QTest::addRow("0") << Text(u"inputwait(0)");
  QTest::addRow("4") << Text(u"inputwait(4)");
  QTest::addRow("unclosed") << Text(u"inputwait(1");
}

void WindowsTest::inputwaitOutsideOneToThreeFails() {
  QFETCH(Text, statement);
  EngineOnQt e;
  // No timer is set to click here, so the statement must fail before it starts to wait, or the
  // test would hang.
  e.run(statement);
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].label, Text(u"inputwait"));
  QCOMPARE(failures[0].number, 5);
}

void WindowsTest::waitForAHiddenWindowEndsOnAStopRequest() {
  EngineOnQt e;
  // The picture window is never shown and nothing clicks it, so only this stop request can end the
  // wait.
  QTimer::singleShot(0, [&] { e.engine().stageEscapePressed(); });
  e.run({u"inputwait(2)"});
  QCOMPARE(e.state().StopFlag, kTrue);
  QCOMPARE(e.state().ClickedWindow, std::int16_t{0});
}

void WindowsTest::closingAnOutputWindowStopsTheRun_data() {
  QTest::addColumn<int>("window");
  // These numbers serve three times: as the argument of inputwait, as the WindowId and, less one,
  // as the index into the test's array of windows.
  QTest::addRow("stage") << 1;
  QTest::addRow("picture window") << 2;
  QTest::addRow("text window") << 3;
}

// The window manager closes any window, even one without a close box: the run is asked to
// stop as Esc does, and a wait for the closed window ends.
void WindowsTest::closingAnOutputWindowStopsTheRun() {
  QFETCH(int, window);
  EngineOnQt e;
  e.run({u"screen(1)", u"settext(Label)", u"showtext", u"showpic"});
  // The order must match the window numbers: stage 1, picture window 2, text window 3.
  QWidget* windows[] = {e.windows.stageWindow(), e.windows.pictureWindow(), e.windows.textWindow()};
  QWidget* closed = windows[window - 1];
  // With the window as its context, the timer does not fire if the window is destroyed first.
  QTimer::singleShot(0, closed, [closed] { closed->close(); });
  // Should the wait go on, a click ends it, so that the test can tell.
  QTimer released;
  released.setSingleShot(true);
  connect(&released, &QTimer::timeout, [&] { e.engine().windowClicked(WindowId(window)); });
  released.start(3000);
  e.run(line("inputwait(" + std::to_string(window) + ")"));
  // A single-shot timer is inactive once it has fired. Still active here, it proves that the
  // closing ended the wait and not the click after 3000 ms.
  QVERIFY(released.isActive());
  QCOMPARE(e.state().StopFlag, kTrue);
  QVERIFY(!closed->isVisible());
}

// Supplies main, which creates the application and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
