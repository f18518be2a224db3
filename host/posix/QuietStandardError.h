// Standard error silenced for a while: for libraries that print their own diagnostics there.
#pragma once

namespace wendro {

// While it lives, what is written to standard error goes nowhere. For opening devices whose
// libraries report, on standard error, conditions that the caller handles itself (ALSA on a
// machine without a sound card), so that a run's own output stays readable.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int m_saved = -1;  // standard error as it was, or -1 when it could not be silenced
};

}  // namespace wendro
