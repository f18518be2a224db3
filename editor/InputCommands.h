// Menu commands read from standard input, for an editor whose window no one can see.
#pragma once

#include <QObject>
#include <cstdio>

namespace wendro {

class EditorWindow;

// Reads one line at a time while the editor is idle or a run is paused before a statement: the
// control name of a menu entry ("RUN", "OVERWRITE", "end") chooses it, the name of a button of
// an open window ("Command1") clicks it, "BREAK N" sets or clears the breakpoint of line N, and
// "STEP" and "CONTINUE" answer a pause as StepOne and ContinueRun do; a blank line is skipped.
// The end of input closes the editor window, once a run in progress has been stopped as a
// second RUN stops it and has ended; when that close is refused to keep unsaved text, the
// editor still ends, with status 1 and a word on standard error, since no one is left to answer.
class InputCommands : public QObject {
 public:
  InputCommands(EditorWindow& editor, std::FILE* input = stdin);

  // Reads the first command once the editor is idle.
  void start();

 private:
  void next();
  // Carries out one command; false when it names nothing.
  bool carryOut(const QString& name);
  // At the end of input.
  void closeEditor();

  // How often the end of a stopped run is looked for.
  static constexpr int kRunEndMilliseconds = 10;

  EditorWindow& m_editor;
  std::FILE* m_input;
};

}  // namespace wendro
