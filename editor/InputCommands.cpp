// Menu commands read from standard input.
#include "editor/InputCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <string>

#include "editor/EditorWindow.h"
#include "host/terminal/TerminalInput.h"

namespace wendro {
namespace {

// How often a command waiting for a run looks whether it has ended.
constexpr std::chrono::milliseconds kWhileRunning{20};

// The words that stand for the entries that answer a pause.
constexpr struct {
  const char* word;
  const char* entry;
} kPauseWords[] = {{"STEP", "StepOne"}, {"CONTINUE", "ContinueRun"}};

}  // namespace

InputCommands::InputCommands(EditorWindow& editor, std::FILE* input)
    : QObject(&editor), m_editor(editor), m_input(input) {}

void InputCommands::start() { QTimer::singleShot(0, this, &InputCommands::next); }

void InputCommands::next() {
  // While a run is in progress its boxes and clicks read the input: the next command waits
  // for the run to end, or to pause before a statement, as a user does.
  if (m_editor.engine().running() && !m_editor.pausedForAnswer()) {
    // Input that has ended ends the editor, a run in progress first, as at any other time.
    if (inputAtEnd(m_input)) {
      closeEditor();
      return;
    }
    QTimer::singleShot(kWhileRunning, this, &InputCommands::next);
    return;
  }
  std::fputs("[editor] command: ", stdout);
  std::fflush(stdout);
  const std::optional<std::string> line = readInputLine(m_input);
  if (!line) {
    std::fputs("\n", stdout);
    closeEditor();
    return;
  }
  const QString name = QString::fromStdString(*line).trimmed();
  if (!name.isEmpty() && !carryOut(name)) {
    std::fprintf(stderr, "wendroed: no menu entry or button %s\n", line->c_str());
  }
  start();
}

void InputCommands::closeEditor() {
  // The window would close only after the run, and refuse nothing until then: the run is
  // stopped, and the window closed once it has ended.
  if (m_editor.engine().running()) {
    m_editor.StartRun();
    QTimer::singleShot(kRunEndMilliseconds, this, &InputCommands::closeEditor);
    return;
  }
  m_editor.close();
  if (m_editor.isVisible()) {
    std::fputs("wendroed: input ended with unsaved text in the editor\n", stderr);
    QCoreApplication::exit(1);
  }
}

bool InputCommands::carryOut(const QString& name) {
  if (name.startsWith(QLatin1String("BREAK "))) {
    bool number = false;
    const int line = name.mid(6).trimmed().toInt(&number);
    if (!number || !m_editor.toggleBreakpoint(line)) {
      std::fprintf(stderr, "wendroed: the text has no line %s\n", qPrintable(name.mid(6)));
    }
    return true;
  }
  for (const auto& pause : kPauseWords) {
    if (name == QLatin1String(pause.word)) return carryOut(QLatin1String(pause.entry));
  }
  if (QAction* entry = m_editor.action(name)) {
    entry->trigger();
    return true;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (auto* button = window->findChild<QAbstractButton*>(name)) {
      button->click();
      return true;
    }
  }
  return false;
}

}  // namespace wendro
