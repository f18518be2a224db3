// The failure that a statement, a conversion or a platform operation raises.
#pragma once

namespace wendro {

// A failure carries the number under which the system reports it: the fixed
// numbers of run-time conditions (5, 6, 53, 76, ...) and the system's own
// (989, 1001, ...). It is thrown where the failure happens and caught only by
// a handler's failure path and the line-level and loop-line reports.
struct Failure {
  int number;
};

// The failure numbers, named for what they mean: no statement raises a bare number.
namespace failure {
inline constexpr int kParameter = 5;  // a parameter cannot be cut out, or is out of range
inline constexpr int kOverflow = 6;   // outside -32768..32767
inline constexpr int kOutOfMemory = 7;
inline constexpr int kBadVariable = 9;  // not one of a..z
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;  // not a number in a strict conversion
inline constexpr int kOutOfStackSpace = 28;
inline constexpr int kInternal = 51;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDiskFull = 61;
inline constexpr int kPastEnd = 62;
inline constexpr int kTooManyFiles = 67;  // the platform's number; it has no message
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kInvalidPicture = 481;  // the toolkit's number for an unreadable picture
inline constexpr int kBadIndex = 340;  // the toolkit's number for a missing control array element
inline constexpr int kInvalidProperty = 380;  // the toolkit's number for a refused property value
// The system's own numbers.
inline constexpr int kLoopStepZero = 989;  // go/ without a step, or with a step of 0
inline constexpr int kLoopStepAway = 990;  // go/ whose step leads away from its end
inline constexpr int kLoopTwice = 999;     // go/ while a loop is open
inline constexpr int kRandomRange = 1001;  // random with its minimum above its maximum
inline constexpr int kFontSize = 1002;     // scrfont with a size of 0
inline constexpr int kBadMode = 1003;      // a mode of screen or scrstate that it does not have
inline constexpr int kInvalidStatement = 1005;  // a line of a built program that matches nothing
}  // namespace failure

}  // namespace wendro
