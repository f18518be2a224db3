// Run control and line execution: StartRun, EndRun, ExecuteLine, the
// statement dispatch and the go/ loop runner.
#include "engine/Engine.h"

#include <bit>

#include "core/Failure.h"
#include "engine/BlockStatements.h"
#include "engine/CatchFailure.h"
#include "engine/EngineStatements.h"
#include "engine/Expander.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/Preprocessor.h"
#include "engine/ProgramStore.h"
#include "engine/Skeleton.h"
#include "engine/TextCase.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro {

// Takes a program from the editor's text to the clean-up after its run. StartRun preprocesses the
// text, and runPreprocessed fills LineTable, runs it line by line and finishes in EndRun. A line
// is prepared, read for its markers and keyword, and dispatched past the block gates to a prepared
// operation or a handler in m_commands. While a loop is open, lines are collected instead, until
// /back runs them through RunLoop. StopFlag is the shared request to stop, looked at between
// lines; failures are caught per statement or per line.
Engine::Engine(Host& host, RunFrontend& frontend, EnginePolicy policy, Installer families)
    : m_host(host), m_frontend(frontend), m_policy(policy) {
  installEngineStatements(*this);
  if (families != nullptr) families(*this);
  // dispatchByTable shows such a text in place of calling the handler; an empty entry refuses
  // nothing.
  if (m_policy.refusesSystemStatements) {
    m_refusals[static_cast<int>(Keyword::Reboot)] = message::kRefusedReboot;
    m_refusals[static_cast<int>(Keyword::Down)] = message::kRefusedDown;
    m_refusals[static_cast<int>(Keyword::Change)] = message::kRefusedChange;
  }
  m_host.windows.setEventSink(this);
}

// The sink is a plain pointer to this engine, so it is withdrawn before the engine goes.
Engine::~Engine() { m_host.windows.setEventSink(nullptr); }

// A later install of the same keyword replaces the earlier one, so the families, installed after
// the engine's own statements, can override them. An empty label means that the statement has no
// failure path of its own.
void Engine::install(Keyword keyword, Handler handler, Preparer preparer) {
  m_commands[static_cast<int>(keyword)] = {keywordLabel(keyword), handler, preparer};
}

void Engine::prepare(TextView source, Preparation preparation, PreparedLine& line) const {
  prepareLine(source, m_policy.recognition, m_policy.fastPaths, preparation, line);
  // A line that runs once gains nothing from work done before it runs.
  if (preparation == Preparation::Once) return;
  // The statement of an expanded line is known only once its text is expanded, so there is nothing
  // to prepare ahead.
  if (line.kind == LineKind::Expanded || line.kind == LineKind::Empty) return;
  auto statement = std::make_unique<PreparedStatement>();
  // A line that refers to variables has two readings, one for plain numbers and one for negative
  // ones, and either may turn out to be a conditional.
  const LineReading* readings[] = {&line.reading, &line.negativeReading};
  bool conditional = false;
  for (const LineReading* reading : readings) {
    conditional = conditional || (reading->markers & kMarkElseif) ||
                  reading->keyword == static_cast<int>(Keyword::If);
  }
  // This has to precede the preparer below, as prepareIf relies on hasCondition.
  if (conditional) statement->hasCondition = prepareCondition(line.source, statement->condition);
  line.statement = std::move(statement);
  const int keyword = line.reading.keyword;
  PreparedOperation& operation = line.statement->operation;
  if (keyword >= 0 && m_commands[keyword].prepare != nullptr &&
      m_commands[keyword].prepare(*this, line)) {
    operation.keyword = keyword;
    operation.label = m_commands[keyword].label;
  } else {
    // A preparer may have filled in part of the operation before it declined, so all of it is put
    // back.
    operation = PreparedOperation();
  }
  for (LineReading* reading : {&line.reading, &line.negativeReading}) {
    // A reading with another keyword than the prepared one gets no operation and is dispatched
    // through the table.
    reading->operation = reading->keyword == operation.keyword ? operation.run : nullptr;
  }
  if (!line.statement->hasCondition && operation.run == nullptr) line.statement.reset();
}

void Engine::StartRun(const Text& editorText) {
  // 1. A second RUN during a run only asks it to stop.
  if (running()) {
    m_state.StopFlag = kTrue;
    return;
  }
  beginRun();
  // 3, 4. Preprocess the editor's text; its messages end the run at once.
  const std::optional<Text> program = PreprocessProgram(editorText);
  if (!program) {
    // The outcome is settled before EndRun, which tells the frontend that the run is ending.
    m_outcome = RunOutcome::NotStarted;
    EndRun();
    return;
  }
  runPreprocessed(*program);
}

std::optional<Text> Engine::PreprocessProgram(const Text& editorText) {
  ProgramStore store(m_host, &m_frontend);
  Preprocessor preprocessor(m_state, store, m_host.dialogs, &m_frontend);
  std::optional<Text> program = preprocessor.Preprocess(editorText);
  // A failed preprocessing leaves an empty map, so that no line is looked up in the map of an
  // earlier run.
  m_sourceMap = program ? preprocessor.takeSourceMap() : SourceMap();
  return program;
}

void Engine::RunStore(const Text& storeText) {
  if (running()) return;
  m_sourceMap = SourceMap();
  beginRun();
  runPreprocessed(storeText);
}

void Engine::beginRun() {
  // 2. The run is in progress from here on, as the caption of RUN shows.
  enterPhase(RunPhase::Preprocessing);
  m_host.windows.yield();
  // A run that ends before runPreprocessed saves the state must not restore one left from before.
  m_savedEditorState.reset();
  m_outcome = RunOutcome::Ended;
  m_stepping = false;
  m_pauses.forgetValues();
}

void Engine::enterPhase(RunPhase phase) {
  m_phase = phase;
  m_frontend.phaseChanged(phase);
}

void Engine::runPreprocessed(const Text& storeText) {
  // 5. Save the editor state, set the %r range, minimise when asked.
  enterPhase(RunPhase::Running);
  m_savedEditorState = m_frontend.editorState();
  m_state.RandomSpan = 32767;
  m_state.RandomBase = 1;
  if (m_options.minimiseWhileRunning) m_frontend.setEditorState(WindowState::Minimised);
  // 6, 7. The final store, read back into LineTable.
  ProgramStore store(m_host, &m_frontend);
  std::vector<Text> lines;
  if (!store.writeThenRead(storeText, lines)) {
    m_outcome = RunOutcome::NotStarted;
    EndRun();
    return;
  }
  // LineCount and LineNo are 16 bits wide, so the size is checked before it is narrowed below.
  if (lines.size() > kMaximumStoreLines) {
    const Text text(message::kTooManyLines);
    m_frontend.failureShown({text, 0});
    showMessage(text, Text(message::kEditorTitle), Icon::Critical);
    m_outcome = RunOutcome::NotStarted;
    EndRun();
    return;
  }
  // Slot 0 is a filler, so that line n of the store stands at index n, as LineNo counts.
  m_state.LineTable.assign(1, Text());
  m_state.LineTable.insert(m_state.LineTable.end(), lines.begin(), lines.end());
  m_state.LineCount = static_cast<std::int16_t>(lines.size());
  // Breakpoints are kept as lines of the file and need this run's source map and line count to
  // become store lines; only then can it be decided whether statements are watched.
  m_pauses.mapTo(m_sourceMap, m_state.LineCount);
  watchStatements();
  // 8. The line loop looks at nothing but StopFlag.
  runLines();
  // 9.
  EndRun();
}

void Engine::runLines() {
  const int count = m_state.LineCount;
  for (int line = 1; line <= count; ++line) {
    m_state.LineNo = static_cast<std::int16_t>(line);
    prepare(m_state.LineTable[line], Preparation::Once, m_current);
    executePrepared(m_current);
    if (m_state.StopFlag != kFalse) break;
  }
}

// Cleans up after a run, including one that never got to its first line, so no step may count on a
// window, sound or loop being there. The start of a run does not clear variables, subroutines,
// block or loop state: new state that must not carry over has to be emptied here.
void Engine::EndRun() {
  enterPhase(RunPhase::Ending);
  m_pauses.unmap();
  m_stepping = false;
  watchStatements();
  RunState& s = m_state;
  s.StopFlag = kFalse;
  for (int i = 1; i <= kSubroutineSlots; ++i) {
    s.SubBodies[i].clear();
    s.SubNames[i].clear();
  }
  for (int i = 1; i <= kScratchSize; ++i) {
    s.ParamText[i].clear();
    s.ScratchPos[i] = 0;
  }
  s.WorkLine.clear();
  // 4. The run is no longer in progress.
  enterPhase(RunPhase::Idle);
  m_frontend.runEnding();
  m_host.windows.destroy(WindowId::Picture);
  m_host.windows.destroy(WindowId::TextWindow);
  m_host.windows.destroy(WindowId::Stage);
  m_host.sound.mciSend(u"CLOSE BGM");
  m_host.sound.playWave(std::nullopt, Sound::kWaveStop);
  s.IfState = kIfNone;
  for (int i = 1; i <= kVariableCount; ++i) s.Variables[i].clear();
  resetLoopState();
  m_host.windows.clearAllSlots();
  s.ClickedWindow = 0;
  if (m_options.endMessage) {
    showMessage(Text(message::kEndOfRun), Text(message::kRunTitle));
  }
  if (m_options.minimiseWhileRunning && m_savedEditorState) {
    m_frontend.setEditorState(*m_savedEditorState);
  }
  m_savedEditorState.reset();
}

void Engine::resetLoopState() {
  RunState& s = m_state;
  // runPasses notes this count when it starts, which lets a reset made inside the body be noticed.
  ++m_loopResets;
  s.LoopStart = s.LoopEnd = s.LoopStep = s.LoopVar = 0;
  for (int i = 1; i <= kLoopBufferSize; ++i) s.LoopBuffer[i].clear();
  s.LoopCount = s.LoopCounter = s.LoopLineNo = 0;
}

void Engine::ExecuteLine() {
  // SourceLine is a view that executePrepared sets again from the prepared line, so the text is
  // first copied into a buffer of the engine's own.
  m_singleSource.assign(m_state.SourceLine);
  prepare(m_singleSource, Preparation::Once, m_current);
  executePrepared(m_current);
}

void Engine::executePrepared(const PreparedLine& line) {
  catchFailure(
      [&] {
        ++m_statements;
        // Set before the line is read, so that a failure during expansion already finds its source
        // text.
        m_state.SourceLine = line.source;
        const LineReading* reading = readLine(line);
        if (reading == nullptr) return;
        // With a loop open nothing but /back is acted on: block markers and statements are stored
        // unrun and meet the gates when the body runs.
        if (!m_state.loopOpen()) {
          DispatchStatement(line, *reading);
        } else if (reading->markers & kMarkBack) {
          // /back does not pass through DispatchStatement here, so it has to ask for its own
          // pause.
          if (statementsWatched() && pauseDue() && !pause()) return;
          RunLoop();
        } else {
          collectLoopLine(line);
        }
      },
      [&](int number) { lineLevelReport(number); });
}

inline const LineReading* Engine::readLine(const PreparedLine& line) {
  // WorkLine may still hold an earlier line. Its text is made only when takeLineText is asked for
  // it, which spares lines that run from their prepared form.
  m_lineText = false;
  if (line.kind == LineKind::Fixed) return &line.reading;
  if (line.kind == LineKind::Empty) return nullptr;
  // The common reference: one variable that keeps a number.
  if (line.reference != 0) {
    const Variable& variable = m_state.Variables[line.reference];
    if (variable.keepsNumber()) {
      // The sign can change how the line reads, since a negative value puts a "-" into the text;
      // -5 takes negativeReading, 5 takes reading.
      return variable.number() < 0 ? &line.negativeReading : &line.reading;
    }
  }
  return readExpandingLine(line);
}

const LineReading* Engine::readExpandingLine(const PreparedLine& line) {
  if (line.kind == LineKind::References) {
    if (const LineReading* reading = referenceReading(line)) return reading;
  }
  expandIntoWorkLine(line);
  if (m_state.WorkLine.empty()) return nullptr;
  m_textReading.markers = m_policy.recognition.markers(m_state.WorkLine);
  // The keyword stays open until the block gates have let the line through, so a skipped line
  // costs no keyword search.
  m_textReading.keyword = kUnknownKeyword;
  return &m_textReading;
}

const LineReading* Engine::referenceReading(const PreparedLine& line) const {
  bool numbers = false;
  bool negatives = false;
  // Each round handles the lowest set bit and clears it; bit 0 is variable 1. References of binary
  // 101 look at variables 1 and 3, that is a and c.
  for (std::uint32_t bits = line.references; bits != 0; bits &= bits - 1) {
    switch (m_state.Variables[std::countr_zero(bits) + 1].shape()) {
      case ValueShape::Number:
        numbers = true;
        break;
      case ValueShape::NegativeNumber:
        negatives = true;
        break;
      case ValueShape::Other:
        return nullptr;
    }
  }
  // The two readings cover all values plain or all negative. A mixture has neither, and the line
  // is expanded as text.
  if (numbers && negatives) return nullptr;
  return negatives ? &line.negativeReading : &line.reading;
}

void Engine::expandIntoWorkLine(const PreparedLine& line) {
  RunState& s = m_state;
  s.WorkLine.assign(line.source);
  ExpandLine(s, m_host);
  // The copy belongs between expansion and lowering: CaseLine must show the expanded text with its
  // letter case, while WorkLine is lowered in place.
  m_caseText.assign(s.WorkLine);
  s.CaseLine = m_caseText;
  lowerCaseInPlace(s.WorkLine);
  m_lineText = true;
}

void Engine::takeLineText(const PreparedLine& line) {
  // Makes the call repeatable, so that one line is not expanded twice on its way through the
  // dispatch.
  if (m_lineText) return;
  if (line.kind != LineKind::Fixed) {
    expandIntoWorkLine(line);
    return;
  }
  m_state.WorkLine.assign(line.lower);
  m_state.CaseLine = line.source;
  m_lineText = true;
}

void Engine::collectLoopLine(const PreparedLine& line) {
  RunState& s = m_state;
  for (int slot = 1; slot <= kLoopBufferSize; ++slot) {
    // An empty slot marks the end of the body, which works because empty lines never get here.
    // With every slot taken the line is not kept.
    if (s.LoopBuffer[slot].empty()) {
      s.LoopBuffer[slot].assign(line.source);
      m_loopStoreLines[slot] = s.LineNo;
      // The prepared line is made from this copy and not from LoopBuffer, which a reset inside the
      // body clears while the line may still be running.
      m_loopSources[slot].assign(line.source);
      prepare(m_loopSources[slot], Preparation::Repeated, m_loopPrepared[slot]);
      return;
    }
  }
}

// The common lines are dispatched here: a lone /endif or /elseall, and a
// prepared operation on a line without markers. The rest of the dispatch is
// dispatchByTable's.
inline void Engine::DispatchStatement(const PreparedLine& line, const LineReading& reading) {
  RunState& s = m_state;
  // False means that the run was stopped at a pause, and the statement must not run.
  if (statementsWatched() && !watchStatement(reading.markers)) return;
  const std::uint8_t markers = reading.markers;
  if (markers == 0 && reading.operation != nullptr) {
    // Repeats the gate of dispatchByTable for the short way; the two have to agree.
    if (s.IfState == kIfSearching || s.IfState == kIfDone) return;
    runOperation(line, reading.operation);
  } else if (markers == kMarkEndif) {
    endifStatement(*this);
  } else if (markers == kMarkElseall) {
    // In a finished block elseallStatement would turn done back into taking and run a second
    // branch.
    if (s.IfState != kIfDone) elseallStatement(*this);
  } else {
    dispatchByTable(line, reading);
  }
}

void Engine::dispatchByTable(const PreparedLine& line, const LineReading& reading) {
  RunState& s = m_state;
  const std::uint8_t markers = reading.markers;
  if (markers != 0) {
    // /endif goes before every gate, or a finished block could never be closed.
    if (markers & kMarkEndif) {
      endifStatement(*this);
      return;
    }
    if (s.IfState == kIfDone) return;
    if (markers & kMarkElseif) {
      // A reading made from expanded text does not match the prepared condition, so its condition
      // is cut from WorkLine instead.
      const bool prepared = reading.prepared && line.statement && line.statement->hasCondition;
      if (!prepared) takeLineText(line);
      elseifStatement(*this, prepared ? &line.statement->condition : nullptr);
      return;
    }
    if (markers & kMarkElseall) {
      elseallStatement(*this);
      return;
    }
  }
  // The search gate stands after /elseif and /elseall, because they are what ends a search.
  if (s.IfState == kIfSearching || s.IfState == kIfDone) return;
  if ((markers & kMarkBack) && !s.loopOpen()) {
    showMessage(numberText(static_cast<long>(s.LineNo)) + Text(message::kNoGo),
                Text(message::kEditorTitle));
    return;
  }
  if (reading.operation != nullptr) {
    runOperation(line, reading.operation);
    return;
  }
  int keyword = reading.keyword;
  if (keyword == kUnknownKeyword) {
    takeLineText(line);
    keyword = m_policy.recognition.statement(s.WorkLine);
  }
  if (keyword < 0) {
    invalidStatement();
    return;
  }
  if (!m_refusals[keyword].empty()) {
    showFailure(numberText(static_cast<long>(s.LineNo)) + Text(m_refusals[keyword]),
                Text(message::kRunTitle), Icon::Exclamation);
    return;
  }
  takeLineText(line);
  callHandler(keyword);
}

inline void Engine::runOperation(const PreparedLine& line, OperationRun operation) {
  catchFailure([&] { operation(*this, line); }, [&](int number) { operationFailed(line, number); });
}

void Engine::operationFailed(const PreparedLine& line, int number) {
  const TextView label = line.statement->operation.label;
  // A statement without a failure path of its own lets the failure pass.
  if (label.empty()) throw Failure{number};
  failStatement(label, number);
}

void Engine::callHandler(int keyword) {
  const CommandEntry& entry = m_commands[keyword];
  // A statement whose family is not installed ends its line as an
  // unexpected failure, so that nothing is skipped silently.
  if (entry.handler == nullptr) throw Failure{failure::kInternal};
  if (entry.label.empty()) {
    entry.handler(*this);
    return;
  }
  catchFailure([&] { entry.handler(*this); },
               [&](int number) { failStatement(entry.label, number); });
}

// The policy decides first and may hand the case to the reporter. Otherwise ErrorMode 1 passes
// over the line silently, 2 shows the message and stops the run, and other values show it and go
// on.
void Engine::invalidStatement() {
  RunState& s = m_state;
  if (m_policy.invalidStatementFails) {
    ReportError(failure::kInvalidStatement);
    return;
  }
  if (s.ErrorMode == 1) return;
  showFailure(Text(s.SourceLine) + u"\r\r" + Text(message::kInvalidStatement),
              Text(message::kRunTitle));
  if (s.ErrorMode == 2) stopForFailure();
}

// Always inlined into runPasses, its one caller, with the dispatch of the common lines.
[[gnu::always_inline]] inline void Engine::ExecuteLoopLine(int slot) {
  RunState& s = m_state;
  // Caught line by line, so that after a failure the body goes on with its next line unless the
  // report has set StopFlag.
  catchFailure(
      [&] {
        // A slot emptied by a reset of the loop state inside the body runs as
        // an empty line.
        if (s.LoopBuffer[slot].empty()) {
          s.SourceLine = TextView();
          return;
        }
        const PreparedLine& line = m_loopPrepared[slot];
        s.SourceLine = line.source;
        if (const LineReading* reading = readLine(line)) DispatchStatement(line, *reading);
      },
      [&](int number) { loopLineReport(number); });
}

void Engine::RunLoop() {
  RunState& s = m_state;
  // A failure of the loop itself goes to the /back line's report, once the body no longer runs.
  struct RunningBody {
    bool& running;
    explicit RunningBody(bool& flag) : running(flag) { running = true; }
    // Unwinding clears the flag before the catch in executePrepared reports, so storeLineNow then
    // gives the line of /back.
    ~RunningBody() { running = false; }
  } body(m_runningBody);
  // 1. The body runs up to the first free slot.
  s.LoopCount = kLoopBufferSize;
  for (int slot = 1; slot <= kLoopBufferSize; ++slot) {
    if (s.LoopBuffer[slot].empty()) {
      s.LoopCount = static_cast<std::int16_t>(slot - 1);
      break;
    }
  }
  for (int slot = 1; slot <= s.LoopCount; ++slot) {
    m_replay[slot] = m_policy.fastPaths ? replayStepOf(m_loopPrepared[slot], s) : ReplayStep();
  }
  // The end mark takes the place after the last step, so m_replay needs room for one more than a
  // full buffer.
  m_replay[s.LoopCount + 1] = kPassEnd;
  runPasses();
}

void Engine::runPasses() {
  RunState& s = m_state;
  // 2. The bounds are read once.
  const int end = s.LoopEnd;
  const int step = s.LoopStep;
  const int count = s.LoopCount;
  m_replayResets = m_loopResets;
  // Lines that replay leave LoopLineNo and SourceLine to the next line that runs the whole way,
  // or to the end of the loop: nothing reads them between.
  bool replaying = mayReplay();
  s.LoopCounter = s.LoopStart;
  int slot = 1;  // the line the pass goes on from
  for (;;) {
    if (slot == 1) {
      // Tested before the body, so a start already past the end gives no pass. From 1 to 10 by 3
      // the counter runs 1, 4, 7, 10 and ends the loop at 13.
      if (step > 0 ? s.LoopCounter > end : s.LoopCounter < end) break;
      // 3a. A reset of the loop state inside the body leaves no variable to
      // store into: failure 9 on the /back line.
      if (s.LoopVar < 1 || s.LoopVar > kVariableCount) throw Failure{failure::kBadVariable};
    }
    Variable& variable = s.Variables[s.LoopVar];
    if (replaying) {
      ReplayLoop loop{.first = &m_replay[1],
                      .last = &m_replay[count + 1],
                      .end = end,
                      .step = step,
                      .variable = &variable,
                      .runWhole = runWholeLine,
                      .engine = this,
                      .statements = &m_statements};
      // Goes on from the line at slot, perhaps in the middle of a pass. Null means that the loop
      // is over; otherwise it gives the step after which replaying had to stop.
      const ReplayStep* stopped = replayPasses(loop, &m_replay[slot], s);
      if (stopped == nullptr) {
        if (count > 0) {
          // Leaves both fields as they would stand had the last body line run the whole way.
          s.LoopLineNo = static_cast<std::int16_t>(count);
          s.SourceLine = m_loopPrepared[count].source;
        }
        // Called for the failure it raises when the next counter does not fit, the same one that
        // the whole way raises below.
        if (loop.overflows) checkedInteger(static_cast<long>(s.LoopCounter) + step);
        break;
      }
      // Leaves the loop state as it is: the stop also ends runLines, and EndRun resets it.
      if (s.StopFlag != kFalse) return;
      replaying = false;
      // The stopped line has already run, so the pass resumes after it: stopping at step 3 gives
      // slot 4. After the last line this is count + 1, which only moves the counter on.
      slot = static_cast<int>(stopped - &m_replay[0]) + 1;
    } else if (slot == 1) {
      if (m_policy.fastPaths) {
        variable.setNumber(s.LoopCounter, NumberForm::PlainNumberText);
      } else {
        variable.assign(plainNumberText(static_cast<long>(s.LoopCounter)));
      }
    }
    // 3b. Lines the whole way, until the steps may replay again.
    for (; slot <= count && !replaying; ++slot) {
      s.LoopLineNo = static_cast<std::int16_t>(slot);
      ++m_statements;
      ExecuteLoopLine(slot);
      if (s.StopFlag != kFalse) return;
      // The loop still adds one to slot before it ends, so replaying takes up the next line and
      // repeats none.
      replaying = mayReplay();
    }
    if (slot > count) {
      s.LoopCounter = checkedInteger(static_cast<long>(s.LoopCounter) + step);
      slot = 1;
    }
  }
  // 4.
  resetLoopState();
}

void Engine::setBreakpoints(std::vector<int> fileLines) {
  m_pauses.setFileLines(std::move(fileLines));
  // In other phases there is no program to map to; runPreprocessed maps the breakpoints when one
  // is ready.
  if (m_phase == RunPhase::Running || m_phase == RunPhase::Paused) {
    m_pauses.mapTo(m_sourceMap, m_state.LineCount);
  }
  watchStatements();
}

bool Engine::watchStatement(std::uint8_t markers) {
  if (m_options.statusWindow) m_frontend.refreshStatus();
  // What the block gates skip is not paused before: a step goes to the next statement that
  // runs.
  const std::int16_t block = m_state.IfState;
  // Mirrors the gates of dispatchByTable and must change with them: /endif always passes, a
  // finished block skips the rest, and a search lets only /elseif and /elseall through.
  const bool skipped =
      !(markers & kMarkEndif) &&
      (block == kIfDone || (!(markers & (kMarkElseif | kMarkElseall)) && block == kIfSearching));
  // A skipped statement gives true as well, since the dispatch drops it by its own gates; false
  // comes only from a pause that ended in a stop.
  return skipped || !pauseDue() || pause();
}

bool Engine::pauseDue() const {
  // A run already asked to stop does not pause again on its way out.
  return m_state.StopFlag == kFalse && (m_stepping || m_pauses.at(storeLineNow()));
}

bool Engine::pause() {
  m_stepping = false;
  const PauseNote note{sourceLine(), m_pauses.changedSince(m_state), loopPass()};
  enterPhase(RunPhase::Paused);
  const PauseAnswer answer = m_frontend.paused(note);
  enterPhase(RunPhase::Running);
  if (answer == PauseAnswer::Stop) m_state.StopFlag = kTrue;
  m_stepping = answer == PauseAnswer::Step;
  watchStatements();
  // The flag is asked and not the answer, because it may also have been set while the frontend
  // waited, for instance by Escape on the stage.
  return m_state.StopFlag == kFalse;
}

std::optional<LoopPass> Engine::loopPass() const {
  const RunState& s = m_state;
  // A go/ in the body resets the loop state: no loop runs any more.
  if (!m_runningBody || s.LoopVar < 1 || s.LoopVar > kVariableCount || s.LoopStep == 0) {
    return std::nullopt;
  }
  // From 1 to 10 by 3 with the counter at 7 this is pass (7 - 1) / 3 + 1 = 3 of (10 - 1) / 3 + 1 =
  // 4.
  return LoopPass{.variable = static_cast<char16_t>(u'a' + s.LoopVar - 1),
                  .counter = s.LoopCounter,
                  .pass = (s.LoopCounter - s.LoopStart) / s.LoopStep + 1,
                  .passes = (s.LoopEnd - s.LoopStart) / s.LoopStep + 1};
}

// The way back from replayPasses for a line it cannot replay. It does what runPasses does for a
// whole line; false ends the replaying, because of a stop or because mayReplay no longer holds.
bool Engine::runWholeLine(Engine& engine, int slot) {
  RunState& s = engine.m_state;
  s.LoopLineNo = static_cast<std::int16_t>(slot);
  ++engine.m_statements;
  engine.ExecuteLoopLine(slot);
  return s.StopFlag == kFalse && engine.mayReplay();
}

void Engine::failStatement(TextView label, int number) {
  m_state.CommandLabel = Text(label);
  ReportError(number);
}

// The policy must come with a reporter, as the pointer is not checked.
void Engine::ReportError(int number) { m_policy.reporter->report(*this, number); }

void Engine::showMessage(const Text& text, const Text& title, Icon icon) {
  m_host.dialogs.messageBox(text, title, Buttons::Ok, icon, Answer::Ok);
}

void Engine::showFailure(const Text& text, const Text& title, Icon icon) {
  // The frontend learns the failing line before the box opens and waits for its answer.
  m_frontend.failureShown({text, sourceLine()});
  showMessage(text, title, icon);
}

int Engine::storeLineNow() const {
  const RunState& s = m_state;
  const bool bodyLine = m_runningBody && s.LoopLineNo >= 1 && s.LoopLineNo <= kLoopBufferSize;
  return bodyLine ? m_loopStoreLines[s.LoopLineNo] : s.LineNo;
}

int Engine::sourceLine() const { return m_sourceMap.fileLine(storeLineNow()); }

void Engine::windowClicked(WindowId window) {
  m_state.ClickedWindow = static_cast<std::int16_t>(window);
}

// Only asks for the stop: the statement now running finishes first.
void Engine::stageEscapePressed() { m_state.StopFlag = kTrue; }

void Engine::stopForFailure() {
  m_state.StopFlag = kTrue;
  // Tells this stop from one the user asked for, which leaves the outcome as beginRun set it.
  m_outcome = RunOutcome::FailureStopped;
}

}  // namespace wendro
