// Local time, pauses and the random generator on POSIX.
#pragma once

#include <cstdint>

#include "host/Clock.h"

namespace wendro {

// A 24-bit linear congruential generator: the same fixed sequence at every
// start until it is reseeded from the timer.
class RandomGenerator {
 public:
  static constexpr std::uint32_t kStartSeed = 0x50000;

  float next();
  // Mixes [timerValue] (seconds since midnight) into the seed.
  void reseed(float timerValue);

 private:
  std::uint32_t m_seed = kStartSeed;
};

class PosixClock : public Clock {
 public:
  LocalTime now() override;
  void sleepMilliseconds(int milliseconds) override;
  float nextRandom() override { return m_random.next(); }
  void reseedRandom() override;

 private:
  RandomGenerator m_random;
};

}  // namespace wendro
