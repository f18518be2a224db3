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
// its timer fires 2000 ms after it was made (once, as the splash is then closed). Closed
// sooner by the window manager, it goes on at once as its timer would.
class OpeningLogo : public QWidget {
 public:
  OpeningLogo(std::function<void()> firstPaint, std::function<void()> elapsed);
  // The program ends before the editor window is shown.
  void stopTimer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> m_firstPaint;
  std::function<void()> m_elapsed;
  QTimer m_timer1;
  bool m_painted = false;
};

// The version window: centred, without a close box, taking the focus as it opens. OK closes
// it; however it is closed (Enter, the window manager's close), [closed] runs.
class VersionWindow : public QWidget {
 public:
  explicit VersionWindow(std::function<void()> closed);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> m_closed;
};

}  // namespace wendro
