// F1 in one widget, taken before the window's shortcuts see it.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace wendro {

// Watches [widget]: F1 pressed while it has the focus calls [pressed] instead of the window's
// own F1 entry, which the other widgets keep.
class HelpKey : public QObject {
 public:
  HelpKey(QWidget& widget, std::function<void()> pressed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> m_pressed;
};

}  // namespace wendro
