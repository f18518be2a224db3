// The engine: run control, line execution and dispatch over one run state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Frontend.h"
#include "engine/Keyword.h"
#include "engine/LoopReplay.h"
#include "engine/PausePoints.h"
#include "engine/Policy.h"
#include "engine/PreparedLine.h"
#include "engine/RunState.h"
#include "engine/SourceMap.h"
#include "host/Dialogs.h"
#include "host/Host.h"
#include "host/HostEvents.h"

namespace wendro {

class Engine;

// A command handler: reads WorkLine and CaseLine, acts, or throws a Failure.
using Handler = void (*)(Engine&);

// Works out, when a line is prepared, the statement's work in [line].statement->operation,
// where it can be known before the line runs; false where it cannot.
using Preparer = bool (*)(const Engine&, PreparedLine& line);

// One entry of the command table: the keyword's label (engine/Keywords.def), its handler and
// its preparer. A handler with a label has a failure path of its own: the dispatcher reports
// its failures under that label through ReportError. A handler without a label lets failures
// pass to the line-level (or loop-line) report.
struct CommandEntry {
  TextView label;
  Handler handler = nullptr;
  Preparer prepare = nullptr;
};

// A row of a statement family's table: the keyword, its handler and its preparer, if any.
struct CommandSpec {
  Keyword keyword;
  Handler handler;
  Preparer prepare = nullptr;
};

// How the last run ended, for the exit status of the programs that run one program.
enum class RunOutcome {
  Ended,           // its end, /end or a stop request
  FailureStopped,  // a failure's report stopped it
  NotStarted,      // a preprocessor message refused it, or the program store was unusable
};

// Installs statement families into an engine as it is made.
using Installer = void (*)(Engine&);

class Engine : public HostEvents {
 public:
  // An engine with the statements of its own state installed, then [families], if given.
  Engine(Host& host, RunFrontend& frontend, EnginePolicy policy = {}, Installer families = nullptr);
  ~Engine() override;

  RunState& state() { return m_state; }
  const RunState& state() const { return m_state; }
  Host& host() { return m_host; }
  RunFrontend& frontend() { return m_frontend; }
  const EnginePolicy& policy() const { return m_policy; }

  // Installs the handler of a statement, and its preparer, under the statement's label.
  // Statements without a handler end their line with the line-level report of an unexpected
  // failure.
  void install(Keyword keyword, Handler handler, Preparer preparer = nullptr);
  // Installs every row of a family's table.
  template <size_t N>
  void install(const CommandSpec (&table)[N]) {
    for (const CommandSpec& row : table) install(row.keyword, row.handler, row.prepare);
  }

  // Prepares [source] as a line of this engine's programs; [source] must stay where it is
  // while the line is used.
  void prepare(TextView source, Preparation preparation, PreparedLine& line) const;

  // Choosing RUN: starts a run when none is in progress, else asks it to stop. A run is
  // its preprocessing followed by RunStore.
  void StartRun(const Text& editorText);
  // The final program text of [editorText] (CR LF lines), preprocessed for a run; nothing
  // after the preprocessor has shown its message. Its source map is kept for the run.
  std::optional<Text> PreprocessProgram(const Text& editorText);
  // Runs [storeText], a program already preprocessed: it becomes the final program store,
  // which is read back into LineTable and executed line by line; then EndRun. Nothing
  // happens while a run is in progress. Such a store has no source map.
  void RunStore(const Text& storeText);
  // Where each store line of the run came from in the editor's text, as the last
  // PreprocessProgram made it; empty for a store run without one.
  const SourceMap& sourceMap() const { return m_sourceMap; }
  // The line of the editor's text of the statement being executed: for a line of a running go/
  // loop, the body line's own; 0 when none is known.
  int sourceLine() const;
  // The end-of-run clean-up.
  void EndRun();
  // The phase of the run; a run is in progress from StartRun step 2 until EndRun step 4.
  RunPhase phase() const { return m_phase; }
  bool running() const { return inProgress(m_phase); }

  // The run options, as the driver last set them; a run reads them at the moments they are for.
  const RunOptions& runOptions() const { return m_options; }
  void setRunOptions(const RunOptions& options) {
    m_options = options;
    watchStatements();
  }

  // The lines of the program file before whose statements a run pauses to ask the driver
  // (RunFrontend::paused). Taken by each run as it starts, and at once by a run in progress.
  void setBreakpoints(std::vector<int> fileLines);

  // Executes SourceLine as line LineNo of the store; the line is prepared first.
  void ExecuteLine();
  // Runs the collected go/ loop (the /back line).
  void RunLoop();

  // The failure path of a handler: CommandLabel := [label], then ReportError.
  void failStatement(TextView label, int number);
  // The failure path of [keyword], taken without a throw.
  void failStatement(Keyword keyword, int number) { failStatement(keywordLabel(keyword), number); }
  // Reports failure [number] through the policy's reporter: ReportError in the editor.
  void ReportError(int number);

  // Shows an OK-only message box.
  void showMessage(const Text& text, const Text& title, Icon icon = Icon::None);
  // Shows the OK-only box of a failure, a refusal or an invalid statement, once the driver has
  // been told of it with the line of the statement being executed (sourceLine).
  void showFailure(const Text& text, const Text& title, Icon icon = Icon::None);

  // HostEvents.
  void windowClicked(WindowId window) override;
  void stageEscapePressed() override;

  // StopFlag := True, because a failure's report stops the run.
  void stopForFailure();
  RunOutcome lastOutcome() const { return m_outcome; }

  // Resets the loop state: no loop open, the buffer empty.
  void resetLoopState();

  // Number of statements executed since the engine was made (for benchmarks).
  std::uint64_t statementsExecuted() const { return m_statements; }

 private:
  // StartRun steps 2 to 9 of a run in progress, from its preprocessed text.
  void beginRun();
  void runPreprocessed(const Text& storeText);
  void runLines();
  // Executes [line], with the line-level report.
  void executePrepared(const PreparedLine& line);
  // Executes body line [slot] of the running loop, with its own report.
  void ExecuteLoopLine(int slot);
  // Runs the passes of the collected loop, its body as replay steps where they hold.
  void runPasses();
  // Runs body line [slot] the whole way for the replay (a WholeLineRun): whether the steps
  // after it may replay.
  static bool runWholeLine(Engine& engine, int slot);
  // True while the steps of the running body may replay: no statement is watched and the body
  // is as it was collected.
  bool mayReplay() const {
    return m_policy.fastPaths && !statementsWatched() && m_loopResets == m_replayResets;
  }
  // True while every statement must take the whole way, for what is done before each: the
  // status window's refresh, and a pause where a breakpoint or a step asks for one.
  bool statementsWatched() const { return m_watched; }
  void watchStatements() { m_watched = m_options.statusWindow || m_stepping || m_pauses.any(); }
  // Before a statement with [markers] while statements are watched: the status window's
  // refresh, and the pause where one is due. False when the run was stopped at the pause: the
  // statement does not run.
  bool watchStatement(std::uint8_t markers);
  // True when a pause is due before the statement now starting: a step was asked for, or
  // its store line has a breakpoint.
  bool pauseDue() const;
  // Pauses before the statement now starting; false when the run is to stop there.
  bool pause();
  // The go/ loop whose body runs, for a pause.
  std::optional<LoopPass> loopPass() const;
  // How [line] reads as it runs now; the line is expanded where that depends on its values.
  // Null for a line that expands to nothing.
  const LineReading* readLine(const PreparedLine& line);
  // readLine for a line of the kind References or Expanded.
  const LineReading* readExpandingLine(const PreparedLine& line);
  // The reading of a References line for the values it refers to now, when it has one.
  const LineReading* referenceReading(const PreparedLine& line) const;
  // WorkLine := the expansion of [line]; CaseLine views it in its written case; WorkLine is then
  // lower-cased.
  void expandIntoWorkLine(const PreparedLine& line);
  // Makes WorkLine and CaseLine the line's, for a handler that reads them.
  void takeLineText(const PreparedLine& line);
  void collectLoopLine(const PreparedLine& line);
  // Identifies and executes the statement of [line], as [reading] gives it.
  void DispatchStatement(const PreparedLine& line, const LineReading& reading);
  // The block gates, the stray /back and the command table.
  void dispatchByTable(const PreparedLine& line, const LineReading& reading);
  void callHandler(int keyword);
  void runOperation(const PreparedLine& line, OperationRun operation);
  // The store line of the statement being executed: for a line of a running go/ loop, the
  // line the body line was collected from.
  int storeLineNow() const;
  // The failure path of a prepared operation: its statement's.
  void operationFailed(const PreparedLine& line, int number);
  void invalidStatement();
  void lineLevelReport(int number);
  void loopLineReport(int number);
  // The run enters [phase]; the driver is told.
  void enterPhase(RunPhase phase);

  RunState m_state;
  Host& m_host;
  RunFrontend& m_frontend;
  EnginePolicy m_policy;
  std::array<CommandEntry, kStatementCount> m_commands{};
  // The refusal message of each statement that the policy refuses; empty for the others.
  std::array<TextView, kStatementCount> m_refusals{};
  PreparedLine m_current;  // the store line being executed
  Text m_singleSource;     // the line of ExecuteLine
  // The body lines of the go/ loop, as collected: LoopBuffer may be emptied while they run.
  std::array<Text, kLoopBufferSize + 1> m_loopSources;
  std::array<PreparedLine, kLoopBufferSize + 1> m_loopPrepared;
  // The store line each body line was collected from, and whether the body runs: the source
  // line of a failure is looked up only when one is shown.
  std::array<std::int16_t, kLoopBufferSize + 1> m_loopStoreLines{};
  bool m_runningBody = false;
  SourceMap m_sourceMap;
  // The body's steps, made by RunLoop, from 1 and up to the pass's end.
  std::array<ReplayStep, kLoopBufferSize + 2> m_replay;
  std::uint32_t m_loopResets = 0;    // resets of the loop state, which empty the body
  std::uint32_t m_replayResets = 0;  // m_loopResets as the running body's passes began
  LineReading m_textReading;         // the reading of a line expanded as it runs
  Text m_caseText;                   // the expanded line in its written case, as CaseLine views it
  bool m_lineText = false;           // WorkLine and CaseLine hold the line being executed
  RunPhase m_phase = RunPhase::Idle;
  RunOptions m_options;
  PausePoints m_pauses;
  bool m_stepping = false;                        // a pause before the next statement was asked for
  bool m_watched = false;                         // statementsWatched
  std::optional<WindowState> m_savedEditorState;  // taken before minimising
  std::uint64_t m_statements = 0;
  RunOutcome m_outcome = RunOutcome::Ended;
};

}  // namespace wendro
