// Local time, pauses and the random generator on POSIX.
#include "host/posix/PosixClock.h"

#include <cstring>
#include <ctime>

namespace wendro {

float RandomGenerator::next() {
  // Overflow past 32 bits is harmless, since only the low 24 bits are kept: start seed 0x50000
  // becomes 0xB49EC3, returned as about 0.7055.
  m_seed = (m_seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  // A float holds 24 bits exactly, so the result stays below 1.
  return static_cast<float>(m_seed) / 16777216.0f;
}

void RandomGenerator::reseed(float timerValue) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &timerValue, sizeof bits);
  const std::uint32_t mixed = (bits ^ (bits >> 16)) & 0xFFFF;
  // The low byte survives, so the same timer value can still give different sequences.
  m_seed = (m_seed & 0xFF) | (mixed << 8);
}

LocalTime PosixClock::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

void PosixClock::sleepMilliseconds(int milliseconds) {
  if (milliseconds <= 0) return;
  timespec pause{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  // A signal ends nanosleep early with the remainder in pause, so the loop sleeps just that.
  while (nanosleep(&pause, &pause) != 0) {
  }
}

void PosixClock::reseedRandom() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                               static_cast<double>(now.tv_nsec) / 1e9;
  // Float steps reach 1/128 second late in the day.
  m_random.reseed(static_cast<float>(sinceMidnight));
}

}  // namespace wendro
