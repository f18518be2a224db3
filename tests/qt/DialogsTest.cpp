// Message and input boxes on Qt: buttons, icon, default button, title, line
// breaks and the answers.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "host/qt/Fonts.h"
#include "host/qt/QtDialogs.h"
#include "host/qt/QtFileDialogs.h"
#include "host/qt/QtText.h"

using namespace wendro;

// Operates real Qt dialogs from inside their own modal loop and checks what they show and what
// they answer. Each case first queues an inspector with whenOpen and then makes the blocking call;
// the inspector reads the open dialog and must also answer it, or the call would not return. What
// it reads goes into locals that are compared after the call. The metatype declarations let these
// types serve as test data columns.
Q_DECLARE_METATYPE(wendro::Buttons)
Q_DECLARE_METATYPE(wendro::Icon)
Q_DECLARE_METATYPE(wendro::Answer)
Q_DECLARE_METATYPE(std::optional<wendro::Answer>)

namespace {

// Runs [inspect] on the modal dialog once it is open.
template <typename Dialog>
void whenOpen(std::function<void(Dialog&)> inspect) {
  // The timer fires when an event loop next runs, which is the one inside the blocking dialog
  // call, so whenOpen has to come before that call.
  QTimer::singleShot(0, [inspect] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // Aborts when the active modal widget is missing or of another type; going on would leave a
    // dialog that nobody answers and a test that hangs.
    if (!dialog) qFatal("no modal dialog is open");
    inspect(*dialog);
  });
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxShowsItsButtonsAndAnswers_data();
  void messageBoxShowsItsButtonsAndAnswers();
  void escapeAndCloseAnswerOnlyWhereABoxCanDecline_data();
  void escapeAndCloseAnswerOnlyWhereABoxCanDecline();
  void lineBreaksAreShownAsLineBreaks();
  void inputBoxReturnsTheTextTyped();
  void cancelledInputBoxReturnsNothing();
  void fontDialogOpensOnTheFontShown();
};

void DialogsTest::messageBoxShowsItsButtonsAndAnswers_data() {
  QTest::addColumn<Buttons>("buttons");
  QTest::addColumn<Icon>("icon");
  QTest::addColumn<Answer>("defaultButton");
  QTest::addColumn<int>("expectedButtons");
  QTest::addColumn<int>("expectedIcon");
  QTest::addColumn<int>("clicked");
  QTest::addColumn<Answer>("answer");
  QTest::addRow("ok") << Buttons::Ok << Icon::None << Answer::Ok << int(QMessageBox::Ok)
                      << int(QMessageBox::NoIcon) << int(QMessageBox::Ok) << Answer::Ok;
  QTest::addRow("yes no, yes") << Buttons::YesNo << Icon::None << Answer::Yes
                               << int(QMessageBox::Yes | QMessageBox::No)
                               << int(QMessageBox::NoIcon) << int(QMessageBox::Yes) << Answer::Yes;
  QTest::addRow("yes no, no") << Buttons::YesNo << Icon::Exclamation << Answer::Yes
                              << int(QMessageBox::Yes | QMessageBox::No)
                              << int(QMessageBox::Warning) << int(QMessageBox::No) << Answer::No;
  // The default is No but Cancel is clicked, so a box that gave back its default instead of the
  // click would fail this row.
  QTest::addRow("yes no cancel") << Buttons::YesNoCancel << Icon::Critical << Answer::No
                                 << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                 << int(QMessageBox::Critical) << int(QMessageBox::Cancel)
                                 << Answer::Cancel;
}

void DialogsTest::messageBoxShowsItsButtonsAndAnswers() {
  QFETCH(Buttons, buttons);
  QFETCH(Icon, icon);
  QFETCH(Answer, defaultButton);
  QFETCH(int, expectedButtons);
  QFETCH(int, expectedIcon);
  QFETCH(int, clicked);
  QFETCH(Answer, answer);
  // Whatever is neither Ok nor Yes maps to No; a row with Cancel as its default would need a
  // branch of its own.
  const QMessageBox::StandardButton defaultStandard = defaultButton == Answer::Ok ? QMessageBox::Ok
                                                      : defaultButton == Answer::Yes
                                                          ? QMessageBox::Yes
                                                          : QMessageBox::No;
  bool inspected = false;
  whenOpen<QMessageBox>([&](QMessageBox& box) {
    // The findings go into one flag because a failed QVERIFY here would leave the lambda before
    // the click below and keep the box open.
    inspected = box.windowTitle() == QStringLiteral("Title") &&
                box.text() == QStringLiteral("Body") &&
                int(box.standardButtons()) == expectedButtons && int(box.icon()) == expectedIcon &&
                box.defaultButton() == box.button(defaultStandard);
    box.button(QMessageBox::StandardButton(clicked))->click();
  });
  QtDialogs dialogs;
  QCOMPARE(dialogs.messageBox(u"Body", u"Title", buttons, icon, defaultButton), answer);
  QVERIFY(inspected);
}

void DialogsTest::escapeAndCloseAnswerOnlyWhereABoxCanDecline_data() {
  QTest::addColumn<Buttons>("buttons");
  QTest::addColumn<bool>("byEscape");
  QTest::addColumn<std::optional<Answer>>("answer");
  for (const bool byEscape : {true, false}) {
    const char* way = byEscape ? "Esc" : "close";
    QTest::addRow("ok, %s", way) << Buttons::Ok << byEscape << std::optional(Answer::Ok);
    // An empty answer means that the box must stay open, so this row expects no answer from Esc or
    // the close.
    QTest::addRow("yes no, %s", way) << Buttons::YesNo << byEscape << std::optional<Answer>();
    QTest::addRow("yes no cancel, %s", way)
        << Buttons::YesNoCancel << byEscape << std::optional(Answer::Cancel);
  }
}

// Esc and the window's close (the window manager's close box, Alt+F4) choose the only button
// or Cancel; a question of Yes and No stays open until one of them is chosen.
void DialogsTest::escapeAndCloseAnswerOnlyWhereABoxCanDecline() {
  QFETCH(Buttons, buttons);
  QFETCH(bool, byEscape);
  QFETCH(std::optional<Answer>, answer);
  bool stayedOpen = false;
  bool closeOffered = true;
  whenOpen<QMessageBox>([&](QMessageBox& box) {
    // Without CustomizeWindowHint the window gets the usual frame with its close box, so a close
    // counts as offered unless the flags are customised and leave the close hint out.
    closeOffered = box.windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                   !box.windowFlags().testFlag(Qt::CustomizeWindowHint);
    if (byEscape) {
      QTest::keyClick(&box, Qt::Key_Escape);
    } else {
      box.close();
    }
    // The box itself, which has gone when Esc or the close answered it.
    QTimer::singleShot(0, &box, [&] {
      stayedOpen = box.isVisible();
      box.button(QMessageBox::Yes)->click();
    });
  });
  QtDialogs dialogs;
  const Answer given = dialogs.messageBox(u"Body", u"Title", buttons, Icon::None, Answer::Yes);
  // In the rows without an answer the Yes comes from the click in the second timer, not from Esc
  // or the close.
  QCOMPARE(given, answer.value_or(Answer::Yes));
  QCOMPARE(stayedOpen, !answer.has_value());
  QCOMPARE(closeOffered, answer.has_value());
}

void DialogsTest::lineBreaksAreShownAsLineBreaks() {
  QString shown;
  whenOpen<QMessageBox>([&](QMessageBox& box) {
    shown = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  QtDialogs dialogs;
  // Two lone CRs give two line breaks, while the CR LF gives one. The "<b>" must come through as
  // plain characters.
  dialogs.messageBox(u"one\r\rthree\r\nfour <b>", u"", Buttons::Ok, Icon::None, Answer::Ok);
  QCOMPARE(shown, QStringLiteral("one\n\nthree\nfour <b>"));
}

void DialogsTest::inputBoxReturnsTheTextTyped() {
  QString prompt;
  QString title;
  QString offered;
  whenOpen<QInputDialog>([&](QInputDialog& dialog) {
    prompt = dialog.labelText();
    title = dialog.windowTitle();
    offered = dialog.textValue();
    dialog.setTextValue(QStringLiteral("typed 中断しますか？"));
    // The real OK button is clicked, so the dialog's own accept path supplies the answer.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QtDialogs dialogs;
  const std::optional<Text> answer = dialogs.inputBox(u"Name?", u"Input", u"given");
  QVERIFY(answer.has_value());
  QCOMPARE(toQString(*answer), QStringLiteral("typed 中断しますか？"));
  QCOMPARE(prompt, QStringLiteral("Name?"));
  QCOMPARE(title, QStringLiteral("Input"));
  QCOMPARE(offered, QStringLiteral("given"));
}

void DialogsTest::cancelledInputBoxReturnsNothing() {
  whenOpen<QInputDialog>([](QInputDialog& dialog) {
    // The text is changed before Cancel, to show that cancelling discards it and gives no value
    // rather than the text or an empty one.
    dialog.setTextValue(QStringLiteral("ignored"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  QtDialogs dialogs;
  QVERIFY(!dialogs.inputBox(u"Name?", u"Input", u"").has_value());
}

// The dialog opens on the font it is shown, as the family installed for its name, so that OK
// alone gives back that very font, under its own name.
void DialogsTest::fontDialogOpensOnTheFontShown() {
  // Has to run before the dialog opens, since the font name asked for below is expected to resolve
  // to another installed family.
  registerFontSubstitutions();
  QFont offered;
  whenOpen<QFontDialog>([&](QFontDialog& dialog) {
    offered = dialog.currentFont();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  FontChoice shown;
  shown.name = u"ＭＳ ゴシック";
  shown.points = 12;
  QtFileDialogs dialogs;
  const std::optional<FontChoice> chosen = dialogs.chooseFont(shown);
  QCOMPARE(offered.family(), QStringLiteral("IPAGothic"));
  QCOMPARE(offered.pointSizeF(), 12.0);
  QVERIFY(!offered.bold() && !offered.italic());
  QVERIFY(chosen.has_value());
  // The dialog offered IPAGothic, yet the choice carries the name that was passed in: the
  // substitution must not leak into what the caller stores.
  QCOMPARE(toQString(chosen->name), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(chosen->points, 12.0);
  QVERIFY(!chosen->bold && !chosen->italic && !chosen->underline && !chosen->strikeOut);
}

// Makes the application object that widgets need and runs the private slots as test cases. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
