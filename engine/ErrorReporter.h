// Reporting a failed statement: one table-driven reporter, of which the editor's engine and
// the stand-alone runtime each have an instance with their own messages and layout.
#pragma once

#include <optional>
#include <span>

#include "core/Text.h"

namespace wendro {

class Engine;

// A failure number with its message.
struct NumberedMessage {
  int number;
  TextView text;
};

// The message of failure [number] in [messages], when it has one.
std::optional<TextView> findMessage(std::span<const NumberedMessage> messages, int number);

// Reports failure [number] of the statement labelled CommandLabel; called where a handler's
// failure path ends.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  virtual void report(Engine& engine, int number) = 0;
};

// How a program lays out and acts on a failure report.
struct ReportLayout {
  // Failures with a message of their own; any other number is shown by the fallback.
  std::span<const NumberedMessage> messages{};
  // Title of the boxes.
  TextView title{};
  // The line as stored and the command's label stand above the message.
  bool statementHead = false;
  // The error mode decides: 1 shows nothing, 2 stops the run after the line. Without it every
  // failure ends the program after a clean-up and the closing message.
  bool followsErrorMode = false;
  // The fallback: the running program's name first when set, then these texts around the
  // failure number as number text.
  bool programNameInFallback = false;
  TextView beforeNumber{};
  TextView afterNumber{};
  // Shown after the clean-up, when failures end the program.
  TextView closingMessage{};
};

class TableReporter : public ErrorReporter {
 public:
  explicit constexpr TableReporter(const ReportLayout& layout) : m_layout(layout) {}
  void report(Engine& engine, int number) override;

 private:
  // The clean-up of a failure that ends the program, then its end.
  void endProgram(Engine& engine);

  const ReportLayout& m_layout;
};

// The editor's ReportError.
ErrorReporter& editorReporter();

// The editor's message for failure [number], when its table has one.
std::optional<TextView> editorMessageText(int number);

}  // namespace wendro
