// The local time, pauses and the random numbers.
#pragma once

namespace wendro {

struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() = 0;
  virtual void sleepMilliseconds(int milliseconds) = 0;
  // Uniform in [0, 1), single precision; a fixed sequence until reseeded.
  virtual float nextRandom() = 0;
  // Reseeds the generator from the system timer.
  virtual void reseedRandom() = 0;
};

}  // namespace wendro
