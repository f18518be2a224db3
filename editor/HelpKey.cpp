// F1 in one widget.
#include "editor/HelpKey.h"

#include <QKeyEvent>
#include <QWidget>

namespace wendro {
namespace {

bool isHelpKey(const QEvent* event) {
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

}  // namespace

HelpKey::HelpKey(QWidget& widget, std::function<void()> pressed)
    : QObject(&widget), m_pressed(std::move(pressed)) {
  widget.installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Accepted, the key is the widget's and no shortcut takes it.
    case QEvent::ShortcutOverride:
      if (!isHelpKey(event)) break;
      event->accept();
      return true;
    case QEvent::KeyPress:
      if (!isHelpKey(event)) break;
      m_pressed();
      return true;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wendro
