// The splash OpeningLOGO and the version window Ver, with the product's icon.
#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace wendro {

// The product's icon, drawn rather than loaded, so that the program needs no file for it.
QIcon productIcon();

// The splash: centred on the screen; [firstPaint] runs at its first paint, [elapsed] when
// its timer fires 2000 ms after it was made (once, as the splash is then closed).
class OpeningLogo : public QWidget {
 public:
  OpeningLogo(std::function<void()> firstPaint, std::function<void()> elapsed);
  // The program ends before the editor window is shown.
  void stopTimer();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> m_firstPaint;
  QTimer m_timer1;
  bool m_painted = false;
};

// The version window: centred, without a close box; its OK button runs [closed] and closes
// it.
class VersionWindow : public QWidget {
 public:
  explicit VersionWindow(std::function<void()> closed);
};

}  // namespace wendro
