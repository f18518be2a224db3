// The stage statements on the Qt stage: pixels, colours, current position,
// failures, screen modes, window states, persistent drawing and clearall.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "EngineOnQt.h"

using namespace wendro;
using namespace wendro::testing;

// Lets Text be used as a column type by addColumn and QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(wendro::Text)

namespace {

// True when some pixel of [area] has the colour [rgb].
bool anyPixel(const QImage& image, QRect area, QRgb rgb) {
  // Clipping keeps pixel() from being asked for points off the picture. An area wholly outside
  // becomes empty, the loops do not run and the answer is false. The loops include bottom() and
  // right(), which QRect counts as the last row and column inside.
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) == rgb) return true;
    }
  }
  return false;
}

// A failed QCOMPARE returns from this helper only: the test is marked as failed, but its caller
// goes on with the next line.
void comparePosition(PointF actual, double x, double y) {
  QCOMPARE(actual.x, x);
  QCOMPARE(actual.y, y);
}

}  // namespace

// The tests build an EngineOnQt of their own, feed it statements as text and then look at the
// picture, the position, the windows and the reported failures. takeFailures also empties the
// list, so a later call gives only what came after it.
class StageTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPaletteColourIsExact_data();
  void everyPaletteColourIsExact();
  void lineRunsFromEndToEndAndMovesThere();
  void boxIsAnOutlineThroughBothCorners();
  void circleIsAnOutlineAroundTheCentre();
  void pointPaintsTheBackgroundColour();
  void lenientPointOfWordsIsTheOrigin();
  void textStartsAtThePositionAndMovesToTheNextLine();
  void emptyTextOnlyMovesDown();
  void textColourAndFontApplyToLaterText();
  void failures_data();
  void failures();
  void refusedPlacementKeepsTheBounds_data();
  void refusedPlacementKeepsTheBounds();
  void badColourIsReportedBeforeBadCoordinate();
  void textAfterTheParenthesisIsIgnored();
  void screenModes_data();
  void screenModes();
  void screenOutsideItsModesFailsAfterSettingTheTextColour_data();
  void screenOutsideItsModesFailsAfterSettingTheTextColour();
  void screenErasesTheDrawing();
  void screenZeroHidesTheStage();
  void scrstateShowsHidesAndRejectsUnknownStates();
  void normalStateUsesTheBoundsOfMovescrAndScrsize();
  void drawingOnAHiddenStageIsLostWithoutPersistentDrawing();
  void persistentDrawingKeepsWhatIsDrawnWhileHidden();
  void hidingLosesWhatOnlyTheScreenHeld();
  void switchingPersistentDrawingOnKeepsWhatIsShown();
  void clearallGivesANewBlackStage();
  void printpicPaintsTheSlotAtItsPosition();
  void escapeOnTheStageRequestsAStop();
  void stagePngIsWrittenOnlyWhenAStageExists();
};

void StageTest::everyPaletteColourIsExact_data() {
  QTest::addColumn<int>("colour");
  for (int c = 0; c < kPaletteSize; ++c) QTest::addRow("colour %d", c) << c;
}

// screen(n) paints colour n - 1, so colour 0 is drawn on colour 15 and the others on colour 0. A
// line that was not drawn at all would therefore show at (10, 5).
void StageTest::everyPaletteColourIsExact() {
  QFETCH(int, colour);
  EngineOnQt e;
  // A background that differs from the colour drawn.
  e.run({colour == 0 ? u"screen(16)" : u"screen(1)"});
  e.run(line("drwline(5,5,20,5," + std::to_string(colour) + ")"));
  QVERIFY(e.takeFailures().empty());
  QCOMPARE(e.pixel(10, 5), rgbOf(colour));
}

void StageTest::lineRunsFromEndToEndAndMovesThere() {
  EngineOnQt e;
  e.run({u"screen(1)", u"drwline(10,20,30,40,12)"});
  const QImage stage = e.stagePicture();
  QCOMPARE(stage.pixel(10, 20), rgbOf(12));
  QCOMPARE(stage.pixel(20, 30), rgbOf(12));
  QCOMPARE(stage.pixel(30, 40), rgbOf(12));
  // The line has slope 1, so it passes through (20, 30) halfway; (30, 20) is the opposite corner
  // of its bounding box and must be untouched.
  QCOMPARE(stage.pixel(30, 20), rgbOf(0));
  // No anti-aliasing: beside the line stays the background.
  QCOMPARE(stage.pixel(21, 30), rgbOf(0));
  comparePosition(e.position(), 30, 40);
}

void StageTest::boxIsAnOutlineThroughBothCorners() {
  EngineOnQt e;
  // The corners are given lower right first. The outline must come out the same, yet the position
  // ends at the second corner as written, (10, 10), not at the lower right one.
  e.run({u"screen(1)", u"drwbox(50,40,10,10,10)"});
  const QImage stage = e.stagePicture();
  for (const QPoint corner : {QPoint(10, 10), QPoint(50, 10), QPoint(10, 40), QPoint(50, 40)}) {
    QCOMPARE(stage.pixel(corner), rgbOf(10));
  }
  QCOMPARE(stage.pixel(30, 10), rgbOf(10));
  QCOMPARE(stage.pixel(10, 25), rgbOf(10));
  QCOMPARE(stage.pixel(30, 25), rgbOf(0));
  // The right and bottom edges run through column 50 and row 40 themselves, so one pixel further
  // is background again; a rectangle drawn one too wide or too high fails here.
  QCOMPARE(stage.pixel(51, 40), rgbOf(0));
  QCOMPARE(stage.pixel(50, 41), rgbOf(0));
  comparePosition(e.position(), 10, 10);
}

void StageTest::circleIsAnOutlineAroundTheCentre() {
  EngineOnQt e;
  e.run({u"screen(1)", u"drwcircle(100,80,30,14)"});
  const QImage stage = e.stagePicture();
  // With centre (100, 80) and radius 30 the outline crosses the axes at 130 and 70 across and at
  // 50 and 110 down. The centre stays empty, and so does (132, 80), two pixels beyond the edge.
  QCOMPARE(stage.pixel(130, 80), rgbOf(14));
  QCOMPARE(stage.pixel(70, 80), rgbOf(14));
  QCOMPARE(stage.pixel(100, 50), rgbOf(14));
  QCOMPARE(stage.pixel(100, 110), rgbOf(14));
  QCOMPARE(stage.pixel(100, 80), rgbOf(0));
  QCOMPARE(stage.pixel(132, 80), rgbOf(0));
  comparePosition(e.position(), 100, 80);
}

void StageTest::pointPaintsTheBackgroundColour() {
  EngineOnQt e;
  // The white line gives the point something to erase: the background of screen(2) is colour 1,
  // which must replace colour 15 at column 20 alone.
  e.run({u"screen(2)", u"drwline(0,5,40,5,15)", u"pointscr(20,5)"});
  QCOMPARE(e.pixel(20, 5), rgbOf(1));
  QCOMPARE(e.pixel(19, 5), rgbOf(15));
  comparePosition(e.position(), 20, 5);
}

void StageTest::lenientPointOfWordsIsTheOrigin() {
  EngineOnQt e;
  // Words count as 0 here, whereas drwline reports failure 13 for a word in the same place, as
  // failures_data has it. The line starts at the origin, so the point shows there as a background
  // pixel.
  e.run({u"screen(1)", u"drwline(0,0,10,0,15)", u"pointscr(abc,xyz)"});
  QVERIFY(e.takeFailures().empty());
  QCOMPARE(e.pixel(0, 0), rgbOf(0));
  comparePosition(e.position(), 0, 0);
}

void StageTest::textStartsAtThePositionAndMovesToTheNextLine() {
  EngineOnQt e;
  e.run({u"screen(1)", u"pointscr(100,200)", u"writescr(Hello)"});
  const double next = e.position().y;
  QVERIFY(next > 200);
  QCOMPARE(e.position().x, 0.0);
  // The statement moves down by one line, so the distance from row 200 is the line height. It
  // serves as the height of the areas searched and as the step expected from the second text.
  const int lineHeight = static_cast<int>(next) - 200;
  QImage stage = e.stagePicture();
  QVERIFY(anyPixel(stage, QRect(100, 200, 60, lineHeight), rgbOf(15)));
  // Nothing may be painted left of the starting column or, in the next check, above the starting
  // row; together with the check before, this pins the text's upper left corner to the position.
  QVERIFY(!anyPixel(stage, QRect(0, 190, 100, lineHeight + 20), rgbOf(15)));
  QVERIFY(!anyPixel(stage, QRect(100, 0, 200, 199), rgbOf(15)));

  e.run({u"writescr(World)"});
  // The second text starts at column 0 of the new line and moves down by the same amount. As
  // lineHeight was cut to an integer, this holds only if lines are a whole number of pixels high.
  comparePosition(e.position(), 0, next + lineHeight);
  stage = e.stagePicture();
  QVERIFY(anyPixel(stage, QRect(0, static_cast<int>(next), 40, lineHeight), rgbOf(15)));
}

void StageTest::emptyTextOnlyMovesDown() {
  EngineOnQt e;
  e.run({u"screen(1)", u"pointscr(30,40)", u"writescr()"});
  QVERIFY(e.position().y > 40);
  QVERIFY(!anyPixel(e.stagePicture(), QRect(0, 0, 300, 300), rgbOf(15)));
}

void StageTest::textColourAndFontApplyToLaterText() {
  EngineOnQt e;
  e.run({u"screen(1)", u"scrfcolor(12)", u"writescr(Red)"});
  const double smallLine = e.position().y;
  QVERIFY(anyPixel(e.stagePicture(), QRect(0, 0, 60, static_cast<int>(smallLine)), rgbOf(12)));
  // Going back to (0, 0) makes the new y the height of one line in the larger font, which can then
  // be compared with the first line's.
  e.run({u"scrfont(36,IPAGothic)", u"pointscr(0,0)", u"writescr(Big)"});
  QVERIFY(e.takeFailures().empty());
  QVERIFY(e.position().y > 2 * smallLine);
}

// The number depends on the cause, not just on the statement: a colour of 16 or -1 gives 5 but
// 40000 gives 6, and a font size of 0 or a word gives 1002 but a negative one 380. scrstate does
// not round, so 1.5 is refused, while a colour of 2.5 is accepted in
// textAfterTheParenthesisIsIgnored.
void StageTest::failures_data() {
  QTest::addColumn<Text>("statement");
  QTest::addColumn<Text>("label");
  QTest::addColumn<int>("number");
  QTest::addRow("colour 16") << Text(u"drwline(10,10,100,10,16)") << Text(u"drwline") << 5;
  QTest::addRow("four parameters") << Text(u"drwline(10,10,100,10)") << Text(u"drwline") << 5;
  QTest::addRow("word coordinate") << Text(u"drwline(abc,10,100,10,4)") << Text(u"drwline") << 13;
  QTest::addRow("colour too large") << Text(u"drwbox(0,0,5,5,40000)") << Text(u"drwbox") << 6;
  QTest::addRow("box colour -1") << Text(u"drwbox(0,0,5,5,-1)") << Text(u"drwbox") << 5;
  QTest::addRow("empty radius") << Text(u"drwcircle(5,5,,3)") << Text(u"drwcircle") << 13;
  QTest::addRow("point without comma") << Text(u"pointscr(5)") << Text(u"pointscr") << 5;
  QTest::addRow("text without parenthesis") << Text(u"writescr(abc") << Text(u"writescr") << 5;
  QTest::addRow("font size 0") << Text(u"scrfont(0,System)") << Text(u"scrfont") << 1002;
  QTest::addRow("font size word") << Text(u"scrfont(big,System)") << Text(u"scrfont") << 1002;
  QTest::addRow("font size negative") << Text(u"scrfont(-5,System)") << Text(u"scrfont") << 380;
  QTest::addRow("text colour 16") << Text(u"scrfcolor(16)") << Text(u"scrfcolor") << 5;
  QTest::addRow("picture slot 11") << Text(u"printpic(11,0,0)") << Text(u"printpic") << 340;
  QTest::addRow("empty picture slot") << Text(u"printpic(1,0,0)") << Text(u"printpic") << 481;
  QTest::addRow("scrstate 1.5") << Text(u"scrstate(1.5)") << Text(u"scrstate") << 1003;
  QTest::addRow("scrstate 6") << Text(u"scrstate(6)") << Text(u"scrstate") << 1003;
  QTest::addRow("scrstate unclosed") << Text(u"scrstate(3") << Text(u"scrstate") << 1003;
  QTest::addRow("movescr without comma") << Text(u"movescr(5)") << Text(u"movescr") << 5;
}

void StageTest::failures() {
  QFETCH(Text, statement);
  QFETCH(Text, label);
  QFETCH(int, number);
  EngineOnQt e;
  // Leaves a drawing, a font and a position other than the initial ones, so that a change by the
  // failing statement can be seen. Failures are not taken here, so one from this setup would spoil
  // the count below.
  e.run({u"screen(1)", u"scrfont(20,IPAGothic)", u"drwline(0,0,3,3,15)"});
  const QImage before = e.stagePicture();
  const PointF position = e.position();
  e.run(statement);
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].label, label);
  QCOMPARE(failures[0].number, number);
  // A failing statement changes nothing.
  QCOMPARE(e.stagePicture(), before);
  comparePosition(e.position(), position.x, position.y);
}

void StageTest::refusedPlacementKeepsTheBounds_data() {
  QTest::addColumn<Text>("statement");
  QTest::addColumn<Text>("label");
  QTest::addColumn<int>("number");
  QTest::addRow("scrsize negative") << Text(u"scrsize(-5,10)") << Text(u"scrsize") << 380;
  QTest::addRow("scrsize too wide") << Text(u"scrsize(40000,10)") << Text(u"scrsize") << 6;
  QTest::addRow("movescr far away") << Text(u"movescr(40000,0)") << Text(u"movescr") << 6;
}

// The stage takes the normal state before the toolkit refuses the value.
void StageTest::refusedPlacementKeepsTheBounds() {
  QFETCH(Text, statement);
  QFETCH(Text, label);
  QFETCH(int, number);
  EngineOnQt e;
  e.run({u"movescr(7,8)", u"scrsize(30,40)"});
  e.run(statement);
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].label, label);
  QCOMPARE(failures[0].number, number);
  // The value that would have been acceptable is not taken over either: after movescr(40000,0) the
  // top is still 8, and after scrsize(-5,10) the height is still 40.
  QCOMPARE(e.windows.stageWindow()->geometry(), QRect(7, 8, 30, 40));
}

void StageTest::badColourIsReportedBeforeBadCoordinate() {
  EngineOnQt e;
  // Either fault alone would be reported, the word with 13 and the colour with 5. Only the 5
  // comes, so the colour is checked first and the statement stops there.
  e.run({u"drwline(abc,10,100,10,16)"});
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].number, 5);
}

void StageTest::textAfterTheParenthesisIsIgnored() {
  EngineOnQt e;
  // Three liberties of the reader in one run: words after the closing parenthesis, letters
  // directly before the statement's name, and a fractional colour, 2.5, taken as 2.
  e.run({u"screen(1)", u"drwbox(0,0,50,50,15) rest", u"xyzdrwline(0,60,50,60,15)",
         u"drwline(0,70,50,70,2.5)"});
  QVERIFY(e.takeFailures().empty());
  QCOMPARE(e.pixel(50, 50), rgbOf(15));
  QCOMPARE(e.pixel(25, 60), rgbOf(15));
  QCOMPARE(e.pixel(25, 70), rgbOf(2));
}

void StageTest::screenModes_data() {
  QTest::addColumn<int>("mode");
  for (int mode = 1; mode <= 16; ++mode) QTest::addRow("screen %d", mode) << mode;
}

void StageTest::screenModes() {
  QFETCH(int, mode);
  EngineOnQt e;
  e.run(line("screen(" + std::to_string(mode) + ")"));
  QVERIFY(e.windows.isVisible(WindowId::Stage));
  const QImage stage = e.stagePicture();
  QCOMPARE(stage.pixel(0, 0), rgbOf(mode - 1));
  // The last pixel is checked along with the first, so a background that covers only part of the
  // stage fails.
  QCOMPARE(stage.pixel(stage.width() - 1, stage.height() - 1), rgbOf(mode - 1));
  e.run({u"writescr(WWWW)"});
  // The mode also chooses the text colour: up to 6 it is 15, from 7 on it is 0. Mode 6 thus writes
  // colour 15 on colour 5, and mode 7 colour 0 on colour 6.
  const int textColour = mode > 6 ? 0 : 15;
  QVERIFY(anyPixel(e.stagePicture(), QRect(0, 0, 60, static_cast<int>(e.position().y)),
                   rgbOf(textColour)));
}

// The text colour follows the same rule as for valid modes, above 6 or not, and is set before the
// mode is refused. screen(9) leaves it at 0, so the 15 after -1 can only come from the failing
// statement, unlike those of failures_data, which change nothing.
void StageTest::screenOutsideItsModesFailsAfterSettingTheTextColour_data() {
  QTest::addColumn<Text>("statement");
  QTest::addColumn<int>("textColour");
  QTest::addRow("17") << Text(u"screen(17)") << 0;
  QTest::addRow("-1") << Text(u"screen(-1)") << 15;
}

void StageTest::screenOutsideItsModesFailsAfterSettingTheTextColour() {
  QFETCH(Text, statement);
  QFETCH(int, textColour);
  EngineOnQt e;
  // A grey stage, on which both black and white text show.
  e.run({u"screen(9)"});
  e.run(statement);
  const std::vector<ReportedFailure> failures = e.takeFailures();
  QCOMPARE(failures.size(), size_t{1});
  QCOMPARE(failures[0].label, Text(u"screen"));
  QCOMPARE(failures[0].number, 1003);
  e.run({u"writescr(WWWW)"});
  QVERIFY(anyPixel(e.stagePicture(), QRect(0, 0, 60, static_cast<int>(e.position().y)),
                   rgbOf(textColour)));
}

void StageTest::screenErasesTheDrawing() {
  EngineOnQt e;
  e.run({u"screen(1)", u"drwline(0,5,40,5,15)", u"screen(1)"});
  QCOMPARE(e.pixel(20, 5), rgbOf(0));
  // With persistent drawing on, the line is kept apart from the screen as well; screen must erase
  // that copy too, and leave colour 2 everywhere.
  e.run({u"scrstate(4)", u"drwline(0,5,40,5,15)", u"screen(3)"});
  QCOMPARE(e.pixel(20, 5), rgbOf(2));
}

void StageTest::screenZeroHidesTheStage() {
  EngineOnQt e;
  e.run({u"screen(5)"});
  QVERIFY(e.windows.isVisible(WindowId::Stage));
  // An empty parameter hides the stage and is not a failure.
  e.run({u"screen()"});
  QVERIFY(!e.windows.isVisible(WindowId::Stage));
  QVERIFY(e.takeFailures().empty());
}

void StageTest::scrstateShowsHidesAndRejectsUnknownStates() {
  EngineOnQt e;
  e.run({u"scrstate(3)"});
  QVERIFY(e.windows.isVisible(WindowId::Stage));
  // Here too an empty parameter hides the stage. The states that are refused, 1.5, 6 and an
  // unclosed 3, are rows of failures_data.
  e.run({u"scrstate()"});
  QVERIFY(!e.windows.isVisible(WindowId::Stage));
  QVERIFY(e.takeFailures().empty());
}

void StageTest::normalStateUsesTheBoundsOfMovescrAndScrsize() {
  EngineOnQt e;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const double factor = e.windows.twipsPerPixelX();
  e.run({u"screen(1)"});
  // Taken after screen(1), which has created the window; the reference then serves for the rest of
  // the test, as no statement below does away with the stage.
  StageWindow& stage = *e.windows.stageWindow();
  QCOMPARE(stage.geometry(), screen);
  // The design's normal-state bounds: 1830, 3795, 1560, 510 twips.
  e.run({u"scrstate(1)"});
  // At 15 twips to the pixel, for example, this is a window of 104 x 34 pixels at (122, 253).
  QCOMPARE(stage.geometry(), QRect(qRound(1830 / factor), qRound(3795 / factor),
                                   qRound(1560 / factor), qRound(510 / factor)));
  // scrstate(2) fills the screen without forgetting the normal bounds, so the following
  // scrstate(1) brings the window back to (10, 10).
  e.run({u"movescr(10,10)", u"scrstate(2)"});
  QCOMPARE(stage.geometry(), screen);
  e.run({u"scrstate(1)"});
  QCOMPARE(stage.pos(), QPoint(10, 10));
  e.run({u"scrsize(320,200)"});
  QCOMPARE(stage.geometry(), QRect(10, 10, 320, 200));
  // movescr and scrsize take pixels, while the window's outer size is told in twips, hence the
  // factor.
  QCOMPARE(e.windows.outerWidthTwips(WindowId::Stage), 320 * factor);
  QCOMPARE(e.windows.outerHeightTwips(WindowId::Stage), 200 * factor);
  // The word counts as 0, as in pointscr, and only the place changes; the size stays 320 x 200.
  e.run({u"movescr(abc,20)"});
  QCOMPARE(stage.geometry(), QRect(0, 20, 320, 200));
  QVERIFY(e.takeFailures().empty());
  QCOMPARE(e.stagePicture().size(), QSize(320, 200));
}

void StageTest::drawingOnAHiddenStageIsLostWithoutPersistentDrawing() {
  EngineOnQt e;
  // The stage has not been shown yet when the line is drawn, and nothing keeps a copy, so showing
  // it gives plain background.
  e.run({u"drwline(0,5,40,5,15)", u"scrstate(3)"});
  QCOMPARE(e.pixel(20, 5), rgbOf(0));
}

void StageTest::persistentDrawingKeepsWhatIsDrawnWhileHidden() {
  EngineOnQt e;
  // scrstate(4) switches persistent drawing on. It must come before the line, which is then kept
  // although no window is visible, and survives further hiding and showing.
  e.run({u"scrstate(4)", u"drwline(0,5,40,5,15)", u"scrstate(3)"});
  QCOMPARE(e.pixel(20, 5), rgbOf(15));
  e.run({u"scrstate(0)", u"scrstate(3)"});
  QCOMPARE(e.pixel(20, 5), rgbOf(15));
}

void StageTest::hidingLosesWhatOnlyTheScreenHeld() {
  EngineOnQt e;
  // scrstate(5) switches persistent drawing off again, so the line at row 5 is kept while the one
  // at row 9 exists on the screen alone and goes when the stage is hidden.
  e.run({u"scrstate(4)", u"drwline(0,5,40,5,15)", u"scrstate(5)", u"scrstate(3)",
         u"drwline(0,9,40,9,12)"});
  QCOMPARE(e.pixel(20, 9), rgbOf(12));
  e.run({u"scrstate(0)", u"scrstate(3)"});
  QCOMPARE(e.pixel(20, 9), rgbOf(0));
  // What was drawn while persistent drawing was on stays.
  QCOMPARE(e.pixel(20, 5), rgbOf(15));
}

void StageTest::switchingPersistentDrawingOnKeepsWhatIsShown() {
  EngineOnQt e;
  // The line is drawn before scrstate(4), so switching on has to take over what the screen shows
  // at that moment; otherwise the line would be lost on hiding, as row 9 is in the test above.
  e.run({u"scrstate(3)", u"drwline(0,9,40,9,12)", u"scrstate(4)", u"scrstate(0)", u"scrstate(3)"});
  QCOMPARE(e.pixel(20, 9), rgbOf(12));
}

void StageTest::clearallGivesANewBlackStage() {
  EngineOnQt e;
  StatementSafeFolder folder;
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QVERIFY(picture.save(folder.filePath("p.png")));
  e.run(line("loadpic(1," + folder.filePath("p.png").toStdString() + ")"));
  // Everything clearall has to undo is set up first: a coloured stage with a drawing, a text
  // window, a picture window and a filled slot 1.
  e.run({u"screen(5)", u"scrfcolor(12)", u"drwline(0,5,40,5,15)", u"settext(x)", u"setpic(1)",
         u"clearall"});
  QVERIFY(!e.windows.exists(WindowId::Stage));
  QVERIFY(!e.windows.exists(WindowId::TextWindow));
  QVERIFY(!e.windows.exists(WindowId::Picture));
  QCOMPARE(e.state().RandomBase, std::int16_t{0});
  QCOMPARE(e.state().RandomSpan, std::int16_t{32762});
  // The whole list is compared, so clearall makes exactly these two sound requests, in this order,
  // and the statements before it made none.
  const std::vector<Text> expected = {u"mci CLOSE BGM", u"wave 5"};
  QCOMPARE(e.fakes().sound.requests, expected);
  // Drawing creates a stage again without showing it. Persistent drawing keeps the line until
  // scrstate(3); the old line at row 5 must not come back, nor the background of screen(5).
  e.run({u"scrstate(4)", u"drwline(0,9,40,9,15)"});
  QVERIFY(!e.windows.isVisible(WindowId::Stage));
  comparePosition(e.position(), 40, 9);
  e.run({u"scrstate(3)"});
  QCOMPARE(e.pixel(20, 5), rgbOf(0));
  QCOMPARE(e.pixel(20, 9), rgbOf(15));
  QVERIFY(e.takeFailures().empty());
  // The slot was emptied as well, so painting it is now a failure. The earlier ones were taken
  // just above, which leaves this one alone in the list.
  e.run({u"printpic(1,0,0)"});
  QCOMPARE(e.takeFailures().size(), size_t{1});
}

void StageTest::printpicPaintsTheSlotAtItsPosition() {
  EngineOnQt e;
  StatementSafeFolder folder;
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  // One odd pixel in the lower right corner shows where the picture lands and which way up: (2, 1)
  // painted at (10, 20) must appear at (12, 21), and column 13 is already beside the picture.
  picture.setPixel(2, 1, qRgb(255, 255, 0));
  QVERIFY(picture.save(folder.filePath("p.bmp")));
  e.run(line("loadpic(7," + folder.filePath("p.bmp").toStdString() + ")"));
  e.run({u"screen(1)", u"pointscr(5,6)", u"printpic(7,10,20)"});
  QVERIFY(e.takeFailures().empty());
  QCOMPARE(e.pixel(10, 20), qRgb(0, 0, 255));
  QCOMPARE(e.pixel(12, 21), qRgb(255, 255, 0));
  QCOMPARE(e.pixel(13, 21), rgbOf(0));
  // printpic leaves the current position where it was.
  comparePosition(e.position(), 5, 6);
}

void StageTest::escapeOnTheStageRequestsAStop() {
  EngineOnQt e;
  e.run({u"screen(1)"});
  // An ordinary key must leave the flag alone, so that it is Escape and not just any key press
  // that stops the program.
  QTest::keyClick(e.windows.stageWindow(), Qt::Key_A);
  QCOMPARE(e.state().StopFlag, kFalse);
  QTest::keyClick(e.windows.stageWindow(), Qt::Key_Escape);
  QCOMPARE(e.state().StopFlag, kTrue);
}

void StageTest::stagePngIsWrittenOnlyWhenAStageExists() {
  EngineOnQt e;
  QVERIFY(e.windows.stagePng().empty());
  // The line covers columns 0 to 63, the full width of the small stage, and the saved picture must
  // have the stage's size to the pixel.
  e.run({u"screen(1)", u"scrsize(64,48)", u"drwline(0,0,63,0,12)"});
  const std::string png = e.windows.stagePng();
  QImage saved;
  // The length is passed along because PNG data contains zero bytes, at which a plain C string
  // would end.
  QVERIFY(saved.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                             static_cast<int>(png.size()), "PNG"));
  QCOMPARE(saved.size(), QSize(64, 48));
  QCOMPARE(saved.pixel(30, 0), rgbOf(12));
}

QTEST_MAIN(StageTest)
#include "StageTest.moc"
