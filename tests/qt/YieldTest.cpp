// The run's yields on the Qt windows: what the program asked of the windows and every posted
// event is handled at the next yield, and the screen shows what the stage drew.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "EngineOnQt.h"
#include "host/qt/TextWindow.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// Counts the events of its own type that it receives.
class Receiver : public QObject {
 public:
  static constexpr QEvent::Type kType = QEvent::User;
  bool event(QEvent* event) override {
    if (event->type() != kType) return QObject::event(event);
    ++received;
    return true;
  }
  int received = 0;
};

// What the window system shows of the stage, at the size of its picture.
QImage shownOnScreen(StageWindow& stage) {
  const QImage picture = stage.picture();
  return QGuiApplication::primaryScreen()
      ->grabWindow(stage.winId(), 0, 0, picture.width(), picture.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class YieldTest : public QObject {
  Q_OBJECT

 private slots:
  void postedEventsAreDeliveredAtEveryYield();
  void escapePostedToTheStageStopsTheRunAtTheNextYield();
  void windowsShownJustAfterAYieldAreShownAtTheNext();
  void theScreenShowsWhatWasDrawnOnceItIsPainted();
  void aPauseKeepsTheWindowsPainted();
};

// Each yield follows the last one within microseconds, far sooner than the
// events from outside are next looked at.
void YieldTest::postedEventsAreDeliveredAtEveryYield() {
  EngineOnQt e;
  e.run({u"screen(1)", u"drwline(0,0,5,5,15)"});
  Receiver receiver;
  for (int n = 1; n <= 100; ++n) {
    QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kType));
    e.run({u"drwline(0,0,5,5,15)"});
    QCOMPARE(receiver.received, n);
  }
  // A statement that does not yield leaves the event waiting.
  QCoreApplication::postEvent(&receiver, new QEvent(Receiver::kType));
  e.run({u"a=1"});
  QCOMPARE(receiver.received, 100);
  e.run({u"writescr(x)"});
  QCOMPARE(receiver.received, 101);
}

void YieldTest::escapePostedToTheStageStopsTheRunAtTheNextYield() {
  EngineOnQt e;
  e.run({u"screen(1)", u"drwline(0,0,5,5,15)"});
  QCoreApplication::postEvent(e.windows.stageWindow(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  e.run({u"a=1"});
  QCOMPARE(e.state().StopFlag, kFalse);
  e.run({u"drwbox(0,0,5,5,15)"});
  QCOMPARE(e.state().StopFlag, kTrue);
}

// Showing a window is finished by the window system's answer, which only the
// full processing of events takes in. timer(0) yields and does nothing else.
void YieldTest::windowsShownJustAfterAYieldAreShownAtTheNext() {
  EngineOnQt e;
  e.run({u"settext(abc)", u"scrstate(0)", u"timer(0)", u"showtext", u"timer(0)"});
  QVERIFY(e.windows.textWindow()->windowHandle()->isExposed());
  e.run({u"timer(0)", u"scrstate(3)", u"timer(0)"});
  QVERIFY(e.windows.stageWindow()->windowHandle()->isExposed());
}

void YieldTest::theScreenShowsWhatWasDrawnOnceItIsPainted() {
  EngineOnQt e;
  // The first drawing on a shown stage is repainted at its yield.
  e.run({u"screen(2)", u"scrsize(160,120)", u"drwline(0,0,20,20,15)"});
  StageWindow& stage = *e.windows.stageWindow();
  QCOMPARE(shownOnScreen(stage), stage.picture());
  // Later drawing within the same frame is painted before the run waits. The
  // shapes drawn with the painter and the lines set directly meet on one picture.
  e.run({u"drwbox(10,10,150,110,14)", u"drwline(159,0,0,119,12)", u"drwcircle(80,60,30,11)",
         u"pointscr(80,30)", u"writescr(abc)", u"drwline(0,60,159,60,13)"});
  e.windows.paintPending();
  const QImage shown = shownOnScreen(stage);
  QCOMPARE(shown, stage.picture());
  QCOMPARE(shown.pixel(10, 60), rgbOf(13));
  QCOMPARE(shown.pixel(150, 30), rgbOf(14));
  QCOMPARE(shown.pixel(0, 119), rgbOf(12));
  QCOMPARE(shown.pixel(80, 90), rgbOf(11));
}

// During a pause the window system's events and the repaints go on being handled: what is
// drawn while it lasts is on the screen before it ends. The pause lasts its time.
void YieldTest::aPauseKeepsTheWindowsPainted() {
  EngineOnQt e;
  e.run({u"screen(2)", u"scrsize(160,120)", u"drwline(0,0,20,20,15)"});
  StageWindow& stage = *e.windows.stageWindow();
  QImage seen;
  QTimer::singleShot(10, &stage, [&] { stage.drawBox({30, 30}, {90, 90}, QColor(Qt::yellow)); });
  QTimer::singleShot(80, &stage, [&] { seen = shownOnScreen(stage); });
  QElapsedTimer clock;
  clock.start();
  e.windows.sleepShowing(150);
  QVERIFY(clock.elapsed() >= 150);
  QCOMPARE(seen, stage.picture());
  QCOMPARE(seen.pixel(30, 60), QColor(Qt::yellow).rgb());
}

QTEST_MAIN(YieldTest)
#include "YieldTest.moc"
