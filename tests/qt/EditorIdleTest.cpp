// The editor left alone handles nothing: no timer fires (but the caret's blink) and it takes
// next to no processor time while nothing happens, after it has opened a program and after a
// run.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "EditorFixture.h"
#include "editor/RecoveryKeeper.h"
#include "host/qt/QtWindows.h"

using namespace wendro;
using namespace wendro::testing;

namespace {

// The processor time of the process so far, in milliseconds.
double processorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Counts the timer events delivered to anything but [own], the test's own timer, and the caret
// of the focused text, which blinks as a user sees it do.
class TimerCounter : public QObject {
 public:
  explicit TimerCounter(const QObject* own) : m_own(own) { qApp->installEventFilter(this); }
  ~TimerCounter() override { qApp->removeEventFilter(this); }

  QStringList fired;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Timer && target != m_own &&
        target->metaObject()->className() != QByteArrayLiteral("QPlainTextEditControl")) {
      fired << QString::fromLatin1(target->metaObject()->className()) + QLatin1Char(' ') +
                   target->objectName();
    }
    return false;
  }

 private:
  const QObject* m_own;
};

struct Idle {
  QStringList fired;
  double milliseconds = 0;  // processor time taken
};

// Leaves the editor alone for [ms], handling what comes as its event loop does.
Idle leftAlone(int ms) {
  QTimer done;
  done.setSingleShot(true);
  QEventLoop loop;
  QObject::connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
  TimerCounter counter(&done);
  const double before = processorMilliseconds();
  done.start(ms);
  loop.exec();
  return {counter.fired, processorMilliseconds() - before};
}

// What settles after something has happened: the paints and the posted work it leaves, and
// the recovery copy that a change of the text asks for once its delay has passed.
void settle() {
  const qint64 settled = std::chrono::milliseconds(RecoveryKeeper::kDelay).count() + qint64{300};
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < settled) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QTest::qSleep(10);
  }
}

}  // namespace

class EditorIdleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { startWithNoSettingsIn(m_settings.path()); }

  void leftAloneTheEditorDoesNothing() {
    // The editor over the real windows, so that its runs show a real stage.
    FakeHost fake;
    fake.files.programFolderPath = fromQString(m_settings.path());
    QtWindows windows;
    Host host{windows, fake.dialogs, fake.sound, fake.files, fake.processes, fake.clock};
    FakeFileDialogs fileDialogs;
    RecordingBuilder builder;
    EditorWindow editor(host, fileDialogs, builder);
    bool painted = false;
    editor.setFirstPainted([&painted] { painted = true; });
    editor.show();
    QTRY_VERIFY(painted);
    QString program;
    for (int i = 0; i < 200; ++i)
      program += QStringLiteral("a+1\r\nif/($a>5)\r\nmsg(x,y)\r\n/endif\r\n");
    editor.edit().setPlainText(program);
    editor.edit().setFocus();
    settle();
    const Idle opened = leftAlone(2000);
    QVERIFY2(opened.fired.isEmpty(), qPrintable(opened.fired.join(QLatin1String(", "))));
    QVERIFY2(opened.milliseconds < 20, qPrintable(QString::number(opened.milliseconds)));

    // After a run whose stage came and went, its drawing repainted frame by frame, and whose
    // boxes were answered.
    editor.edit().setPlainText(
        QStringLiteral("screen(1)\r\ngo/(i=1,3000,1)\r\ndrwline($i,0,$i,100,15)\r\n/back\r\n"
                       "msg(done,t)\r\n"));
    editor.action("RUN")->trigger();
    QTRY_VERIFY(!fake.dialogs.boxes.empty() && !editor.engine().running());
    QVERIFY(!windows.exists(WindowId::Stage));
    settle();
    const Idle ran = leftAlone(2000);
    QVERIFY2(ran.fired.isEmpty(), qPrintable(ran.fired.join(QLatin1String(", "))));
    QVERIFY2(ran.milliseconds < 20, qPrintable(QString::number(ran.milliseconds)));
  }

 private:
  QTemporaryDir m_settings;
};

QTEST_MAIN(EditorIdleTest)
#include "EditorIdleTest.moc"
