// Writes a picture of the whole screen, for the screenshots in docs/.
//
// Built with the tests (tests/CMakeLists.txt) as build/bin/grab_screen; or by hand:
//   g++ -std=c++20 -fPIC tools/grab_screen.cpp -o grab_screen $(pkg-config --cflags --libs Qt6Gui)
// Use:   grab_screen OUT.png [DELAY_MS]   (under Xvfb, beside a running wendro)
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: grab_screen OUT.png [DELAY_MS]\n", stderr);
    return 2;
  }
  QGuiApplication application(argc, argv);
  const int delay = argc > 2 ? std::atoi(argv[2]) : 0;
  int status = 0;
  QTimer::singleShot(delay, [&] {
    // Window 0 is the whole screen, with every program's windows on it.
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1])))
      status = 1;
    QGuiApplication::quit();
  });
  QGuiApplication::exec();
  return status;
}
