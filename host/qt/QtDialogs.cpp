// Message and input boxes on Qt Widgets.
#include "host/qt/QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>

#include "host/qt/QtText.h"

namespace wendro {
namespace {

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  Answer answer;
};

constexpr ButtonAnswer kButtonAnswers[] = {
    {QMessageBox::Ok, Answer::Ok},
    {QMessageBox::Yes, Answer::Yes},
    {QMessageBox::No, Answer::No},
    {QMessageBox::Cancel, Answer::Cancel},
};

// Each button set, and the button that Esc or closing the box chooses: the only button, or
// Cancel. A box of Yes and No has none: the question must be answered.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape;
};

ButtonSet buttonSet(Buttons buttons) {
  static const ButtonSet kSets[] = {
      {QMessageBox::Ok, QMessageBox::Ok},
      {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton},
      {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
  };
  return kSets[static_cast<int>(buttons)];
}

// A message box that only its buttons answer when it has no escape button. Qt would take
// the No button for Esc and for the window's close: here Esc does nothing, the close box is
// not offered, and a close by the window manager is refused.
class AnswerBox : public QMessageBox {
 public:
  AnswerBox(Icon icon, const QString& title, const QString& text, const ButtonSet& set)
      : QMessageBox(icon, title, text, set.buttons), m_escapable(set.escape != NoButton) {
    if (m_escapable) {
      setEscapeButton(set.escape);
    } else {
      setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
      setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!m_escapable && event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!m_escapable) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool m_escapable;
};

QMessageBox::Icon boxIcon(Icon icon) {
  constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Warning,
                                          QMessageBox::Critical};
  return kIcons[static_cast<int>(icon)];
}

QMessageBox::StandardButton buttonOf(Answer answer) {
  for (const ButtonAnswer& entry : kButtonAnswers) {
    if (entry.answer == answer) return entry.button;
  }
  return QMessageBox::Ok;
}

// Room beside a title for the title bar's icon and buttons, in pixels.
constexpr int kTitleBarRoom = 120;

// A box sizes itself to its text, so that a short message would cut its title off: the box
// is made wide enough for the title to show whole.
void fitTitle(QMessageBox& box, const QString& title) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics metrics(QApplication::font("QWorkspaceTitleBar"));
  const int width = metrics.horizontalAdvance(title) + kTitleBarRoom;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

QString withLineBreaks(const Text& text) {
  QString shown = toQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

Answer QtDialogs::messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                             Answer defaultButton) {
  AnswerBox box(boxIcon(icon), toQString(title), withLineBreaks(text), buttonSet(buttons));
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(buttonOf(defaultButton));
  fitTitle(box, toQString(title));
  const int chosen = box.exec();
  for (const ButtonAnswer& entry : kButtonAnswers) {
    if (entry.button == chosen) return entry.answer;
  }
  return defaultButton;
}

std::optional<Text> QtDialogs::inputBox(const Text& prompt, const Text& title,
                                        const Text& defaultText) {
  QInputDialog dialog;
  dialog.setWindowTitle(toQString(title));
  dialog.setLabelText(withLineBreaks(prompt));
  dialog.setTextValue(toQString(defaultText));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return fromQString(dialog.textValue());
}

}  // namespace wendro
