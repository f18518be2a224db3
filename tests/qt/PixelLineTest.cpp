// The stage's own line drawing against the painter's, pixel for pixel: named lines in every
// direction and through every edge, every line between nearby points of a small picture, and
// random lines with ends inside, near, far beyond and at the limits of the picture.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

#include "host/qt/PixelLine.h"
#include "host/qt/Pixels.h"

using namespace wendro;

Q_DECLARE_METATYPE(QLine)

namespace {

constexpr QRgb kBackground = 0xff000000;

// A picture to draw on, and a painter on it set up as the stage draws lines.
struct PainterPicture {
  explicit PainterPicture(QSize size) : image(size, QImage::Format_RGB32) {
    image.fill(kBackground);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  void drawLine(QLine line, QRgb colour) {
    painter.setPen(QPen(QColor::fromRgb(colour), 1));
    painter.drawLine(line.p1(), line.p2());
  }
  QImage image;
  QPainter painter;
};

// Draws lines both ways on two pictures of one size and compares them.
class LineComparison {
 public:
  explicit LineComparison(QSize size) : m_painted(size), m_own(size, QImage::Format_RGB32) {
    m_own.fill(kBackground);
  }

  // Draws [line] both ways; on a difference, says where in [problem]. The pixels near the
  // line are compared and cleared again, so that each line is compared on its own; whatever
  // either way left farther away is found by finish().
  bool draw(QLine line, QRgb colour, QString& problem) {
    m_painted.drawLine(line, colour);
    drawPixelLine(m_own, line.p1(), line.p2(), colour);
    bool same = true;
    forEachRowNear(line, m_own.rect(), [&](int y, int left, int right) {
      QString difference;
      if (!compareAndClear(y, left, right, difference) && same) {
        problem = describe(line) + ": " + difference;
        same = false;
      }
    });
    return same;
  }

  bool finish(QString& problem) {
    m_painted.painter.end();
    bool same = true;
    for (int y = 0; y < m_own.height() && same; ++y) {
      same = compareAndClear(y, 0, m_own.width() - 1, problem);
    }
    return same;
  }

 private:
  // Calls visit(y, left, right) for each row of [bounds] that passes within two pixels of
  // [line], with the columns there that lie within two pixels of it.
  template <typename Visit>
  static void forEachRowNear(QLine line, QRect bounds, Visit&& visit) {
    constexpr double kNear = 2;
    const double ax = line.x1(), ay = line.y1();
    const double dx = line.dx(), dy = line.dy();
    // The part of the line within reach of the bounds, as an interval of its parameter.
    double from = 0, to = 1;
    const auto keep = [&](double start, double delta, double low, double high) {
      if (delta == 0) {
        // Parallel to the axis: all of the line or none of it.
        if (start < low || start > high) to = -1;
        return;
      }
      double t1 = (low - start) / delta, t2 = (high - start) / delta;
      if (t1 > t2) std::swap(t1, t2);
      from = std::max(from, t1);
      to = std::min(to, t2);
    };
    keep(ax, dx, bounds.left() - kNear, bounds.right() + kNear);
    keep(ay, dy, bounds.top() - kNear, bounds.bottom() + kNear);
    if (from > to) return;
    const double top = std::min(ay + from * dy, ay + to * dy);
    const double bottom = std::max(ay + from * dy, ay + to * dy);
    const int firstRow = std::max(bounds.top(), static_cast<int>(std::floor(top - kNear)));
    const int lastRow = std::min(bounds.bottom(), static_cast<int>(std::ceil(bottom + kNear)));
    for (int y = firstRow; y <= lastRow; ++y) {
      double rowFrom = from, rowTo = to;
      if (dy != 0) {
        double t1 = (y - kNear - ay) / dy, t2 = (y + kNear - ay) / dy;
        if (t1 > t2) std::swap(t1, t2);
        rowFrom = std::max(rowFrom, t1);
        rowTo = std::min(rowTo, t2);
        if (rowFrom > rowTo) continue;
      }
      const double x1 = ax + rowFrom * dx, x2 = ax + rowTo * dx;
      const int left =
          std::max(bounds.left(), static_cast<int>(std::floor(std::min(x1, x2) - kNear)));
      const int right =
          std::min(bounds.right(), static_cast<int>(std::ceil(std::max(x1, x2) + kNear)));
      if (left <= right) visit(y, left, right);
    }
  }

  // Compares the pixels [left] to [right] of row [y] and clears them.
  bool compareAndClear(int y, int left, int right, QString& problem) {
    auto* painted = reinterpret_cast<QRgb*>(m_painted.image.scanLine(y));
    auto* own = reinterpret_cast<QRgb*>(m_own.scanLine(y));
    bool same = true;
    for (int x = left; x <= right; ++x) {
      if (same && painted[x] != own[x]) {
        problem = QStringLiteral("pixel (%1, %2) is %3 drawn by the painter, %4 drawn here")
                      .arg(x)
                      .arg(y)
                      .arg(painted[x], 8, 16)
                      .arg(own[x], 8, 16);
        same = false;
      }
      painted[x] = kBackground;
      own[x] = kBackground;
    }
    return same;
  }

  QString describe(QLine line) const {
    return QStringLiteral("line (%1, %2) to (%3, %4) on %5 x %6")
        .arg(line.x1())
        .arg(line.y1())
        .arg(line.x2())
        .arg(line.y2())
        .arg(m_own.width())
        .arg(m_own.height());
  }

  PainterPicture m_painted;
  QImage m_own;
};

// Random line ends: inside the picture and just around it, near it, far beyond it and at the
// limits of the stage's coordinates; then often made horizontal, vertical, diagonal, nearly
// diagonal or a single point.
class RandomLines {
 public:
  RandomLines(QSize size, unsigned seed) : m_size(size), m_random(seed) {}

  QLine next() {
    QLine line(QPoint(coordinate(m_size.width()), coordinate(m_size.height())),
               QPoint(coordinate(m_size.width()), coordinate(m_size.height())));
    const int dx = line.dx();
    const int sign = pick(2) ? 1 : -1;
    switch (pick(12)) {
      case 0:
        line.setP2(QPoint(line.x2(), line.y1()));
        break;
      case 1:
        line.setP2(QPoint(line.x1(), line.y2()));
        break;
      case 2:
        line.setP2(QPoint(line.x2(), clamped(line.y1() + sign * dx)));
        break;
      case 3:
        line.setP2(QPoint(line.x2(), clamped(line.y1() + sign * dx + (pick(2) ? 1 : -1))));
        break;
      case 4:
        line.setP2(line.p1());
        break;
      default:
        break;
    }
    return line;
  }

  QRgb colour() { return 0xff000000 | (static_cast<QRgb>(m_random()) & 0xffffff) | 1; }

 private:
  int coordinate(int size) {
    const int limit = static_cast<int>(kPixelLimit);
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
      case 3:
        return between(-3, size + 3);
      case 4:
      case 5:
        return between(-50, size + 50);
      case 6:
        return between(-70000, 70000);
      case 7:
        return between(-limit, limit);
      case 8:
        return (pick(2) ? 1 : -1) * (limit - between(0, 3));
      default:
        return between(-size, 2 * size);
    }
  }

  static int clamped(long long value) {
    const auto limit = static_cast<long long>(kPixelLimit);
    return static_cast<int>(std::clamp(value, -limit, limit));
  }

  int pick(int choices) { return between(0, choices - 1); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

  QSize m_size;
  std::mt19937 m_random;
};

}  // namespace

class PixelLineTest : public QObject {
  Q_OBJECT

 private slots:
  void namedLinesMatchThePainter_data();
  void namedLinesMatchThePainter();
  void everyLineBetweenNearbyPointsMatchesThePainter();
  void randomLinesMatchThePainter_data();
  void randomLinesMatchThePainter();
};

void PixelLineTest::namedLinesMatchThePainter_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QLine>("line");
  const int far = static_cast<int>(kPixelLimit);
  struct Named {
    const char* name;
    QLine line;
  };
  // On a picture of 64 x 48 pixels.
  const Named lines[] = {
      {"point", QLine(10, 10, 10, 10)},
      {"point on the last pixel", QLine(63, 47, 63, 47)},
      {"point just outside", QLine(64, 10, 64, 10)},
      {"point before the origin", QLine(-1, -1, -1, -1)},
      {"short horizontal", QLine(5, 5, 6, 5)},
      {"short vertical", QLine(5, 5, 5, 6)},
      {"short diagonal", QLine(5, 5, 6, 6)},
      {"octant 1", QLine(10, 10, 50, 20)},
      {"octant 2", QLine(10, 10, 20, 45)},
      {"octant 3", QLine(30, 10, 20, 45)},
      {"octant 4", QLine(50, 10, 10, 20)},
      {"octant 5", QLine(50, 20, 10, 10)},
      {"octant 6", QLine(20, 45, 10, 10)},
      {"octant 7", QLine(20, 45, 30, 10)},
      {"octant 8", QLine(10, 20, 50, 10)},
      {"diagonal down", QLine(0, 0, 47, 47)},
      {"diagonal up", QLine(0, 47, 47, 0)},
      {"diagonal leftwards", QLine(47, 0, 0, 47)},
      {"nearly diagonal", QLine(0, 0, 40, 41)},
      {"along the top edge", QLine(0, 0, 63, 0)},
      {"along the bottom edge", QLine(63, 47, 0, 47)},
      {"along the left edge", QLine(0, 47, 0, 0)},
      {"along the right edge", QLine(63, 0, 63, 47)},
      {"a pixel above the picture", QLine(0, -1, 63, -1)},
      {"a pixel below the picture", QLine(0, 48, 63, 48)},
      {"a pixel left of the picture", QLine(-1, 0, -1, 47)},
      {"a pixel right of the picture", QLine(64, 0, 64, 47)},
      {"in from the left", QLine(-30, 20, 30, 25)},
      {"out to the right", QLine(30, 25, 100, 30)},
      {"in from above", QLine(20, -30, 25, 30)},
      {"out below", QLine(25, 30, 30, 100)},
      {"through two edges", QLine(-20, 60, 70, -10)},
      {"through a corner", QLine(-10, -10, 80, 80)},
      {"past a corner", QLine(-10, 5, 5, -10)},
      {"horizontal far beyond both sides", QLine(-far, 20, far, 20)},
      {"vertical far beyond both sides", QLine(30, far, 30, -far)},
      {"far to far across", QLine(-far, -far, far, far)},
      {"far to far steeply", QLine(-1000, -far, 1000, far)},
      {"far to far flatly", QLine(-far, 1000, far, -1000)},
      {"from far away inside", QLine(far, far / 3, 20, 20)},
      {"entirely beyond", QLine(100, 100, far, far)},
      {"entirely before", QLine(-far, -5, -2, -5)},
  };
  for (const Named& named : lines) QTest::newRow(named.name) << QSize(64, 48) << named.line;
  QTest::newRow("stage: long diagonal") << QSize(1024, 768) << QLine(0, 0, 1023, 767);
  QTest::newRow("stage: long flat line") << QSize(1024, 768) << QLine(0, 700, 1023, 1);
  QTest::newRow("stage: far to far") << QSize(1024, 768) << QLine(-far, far, far, -far + 7);
  QTest::newRow("one pixel: through it") << QSize(1, 1) << QLine(-5, -3, 4, 6);
  QTest::newRow("one pixel: beside it") << QSize(1, 1) << QLine(1, -3, 1, 6);
}

void PixelLineTest::namedLinesMatchThePainter() {
  QFETCH(QSize, size);
  QFETCH(QLine, line);
  LineComparison comparison(size);
  QString problem;
  QVERIFY2(comparison.draw(line, 0xffc0c0c0, problem), qPrintable(problem));
  QVERIFY2(comparison.finish(problem), qPrintable(problem));
}

// Every line between two points of a grid that reaches three pixels beyond a small picture.
void PixelLineTest::everyLineBetweenNearbyPointsMatchesThePainter() {
  const QSize size(7, 5);
  LineComparison comparison(size);
  QString problem;
  for (int x1 = -3; x1 <= size.width() + 2; ++x1) {
    for (int y1 = -3; y1 <= size.height() + 2; ++y1) {
      for (int x2 = -3; x2 <= size.width() + 2; ++x2) {
        for (int y2 = -3; y2 <= size.height() + 2; ++y2) {
          if (!comparison.draw(QLine(x1, y1, x2, y2), 0xffffffff, problem))
            QFAIL(qPrintable(problem));
        }
      }
    }
  }
  QVERIFY2(comparison.finish(problem), qPrintable(problem));
}

void PixelLineTest::randomLinesMatchThePainter_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("count");
  QTest::newRow("1 x 1") << QSize(1, 1) << 20000;
  QTest::newRow("2 x 3") << QSize(2, 3) << 20000;
  QTest::newRow("16 x 16") << QSize(16, 16) << 200000;
  QTest::newRow("61 x 37") << QSize(61, 37) << 600000;
  QTest::newRow("200 x 3") << QSize(200, 3) << 50000;
  QTest::newRow("1024 x 768") << QSize(1024, 768) << 60000;
  QTest::newRow("4096 x 4096") << QSize(4096, 4096) << 2000;
}

void PixelLineTest::randomLinesMatchThePainter() {
  QFETCH(QSize, size);
  QFETCH(int, count);
  LineComparison comparison(size);
  RandomLines lines(size, static_cast<unsigned>(size.width() * 7919 + size.height()));
  QString problem;
  for (int n = 0; n < count; ++n) {
    if (!comparison.draw(lines.next(), lines.colour(), problem)) QFAIL(qPrintable(problem));
  }
  QVERIFY2(comparison.finish(problem), qPrintable(problem));
}

QTEST_MAIN(PixelLineTest)
#include "PixelLineTest.moc"
