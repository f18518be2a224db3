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

// A clock that hands every call on to target(): a part that changes some calls overrides only
// those.
class ForwardingClock : public Clock {
 public:
  LocalTime now() override { return target().now(); }
  void sleepMilliseconds(int milliseconds) override { target().sleepMilliseconds(milliseconds); }
  float nextRandom() override { return target().nextRandom(); }
  void reseedRandom() override { target().reseedRandom(); }

 protected:
  // The clock the calls go to, asked for at each call.
  virtual Clock& target() = 0;
};

}  // namespace wendro
