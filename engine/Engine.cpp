// Run control and line execution: StartRun, EndRun, ExecuteLine, the
// statement dispatch and the go/ loop runner.
#include "engine/Engine.h"

#include <new>

#include "engine/BlockStatements.h"
#include "engine/EngineStatements.h"
#include "engine/Expander.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/Preprocessor.h"
#include "engine/ProgramStore.h"
#include "engine/Skeleton.h"
#include "engine/TextCase.h"

namespace wendro {

Engine::Engine(Host& host, RunFrontend& frontend, EnginePolicy policy)
    : m_host(host), m_frontend(frontend), m_policy(policy) {
  installEngineStatements(*this);
  m_host.windows.setEventSink(this);
}

Engine::~Engine() { m_host.windows.setEventSink(nullptr); }

void Engine::install(Keyword keyword, TextView label, Handler handler) {
  m_commands[static_cast<int>(keyword)] = {label, handler};
}

bool Engine::running() const { return m_frontend.runCaption() == message::kCaptionRunning; }

void Engine::StartRun(const Text& editorText) {
  // 1. A second RUN during a run only asks it to stop.
  if (running()) {
    m_state.StopFlag = kTrue;
    return;
  }
  beginRun();
  // 3, 4. Preprocess the editor's text; its messages end the run at once.
  if (!PreprocessProgram(editorText)) {
    m_outcome = RunOutcome::NotStarted;
    EndRun();
    return;
  }
  runPreprocessed(m_state.WorkLine);
}

bool Engine::PreprocessProgram(const Text& editorText) {
  m_state.WorkLine = editorText;
  ProgramStore store(m_host);
  return Preprocessor(m_state, store, m_host.dialogs).Preprocess();
}

void Engine::RunStore(const Text& storeText) {
  if (running()) return;
  beginRun();
  runPreprocessed(storeText);
}

void Engine::beginRun() {
  // 2. The caption records that a run is in progress.
  m_frontend.setRunCaption(Text(message::kCaptionRunning));
  m_host.windows.yield();
  m_savedEditorState.reset();
  m_outcome = RunOutcome::Ended;
  m_frontend.phaseChanged(RunPhase::Preprocessing);
}

void Engine::runPreprocessed(const Text& storeText) {
  // 5. Save the editor state, set the %r range, minimise when asked.
  m_frontend.phaseChanged(RunPhase::Running);
  m_savedEditorState = m_frontend.editorState();
  m_state.RandomSpan = 32767;
  m_state.RandomBase = 1;
  if (m_frontend.minimiseWhileRunning()) m_frontend.setEditorState(WindowState::Minimised);
  // 6, 7. The final store, read back into LineTable.
  ProgramStore store(m_host);
  std::vector<Text> lines;
  if (!store.writeThenRead(storeText, lines)) {
    m_outcome = RunOutcome::NotStarted;
    EndRun();
    return;
  }
  if (lines.size() > 32767) {
    showMessage(Text(message::kTooManyLines), Text(message::kEditorTitle), Icon::Critical);
    m_outcome = RunOutcome::NotStarted;
    EndRun();
    return;
  }
  m_state.LineTable.assign(1, Text());
  m_state.LineTable.insert(m_state.LineTable.end(), lines.begin(), lines.end());
  m_state.LineCount = static_cast<std::int16_t>(lines.size());
  m_prepared.resize(m_state.LineTable.size());
  for (size_t i = 1; i < m_state.LineTable.size(); ++i) {
    prepareLine(m_state.LineTable[i], m_policy.recognition, m_prepared[i]);
  }
  // 8. The line loop looks at nothing but StopFlag.
  runLines();
  // 9.
  EndRun();
}

void Engine::runLines() {
  const int count = m_state.LineCount;
  for (int line = 1; line <= count; ++line) {
    m_state.LineNo = static_cast<std::int16_t>(line);
    m_state.SourceLine = m_state.LineTable[line];
    executeLine(m_prepared[line]);
    if (m_state.StopFlag != kFalse) break;
  }
}

void Engine::EndRun() {
  m_frontend.phaseChanged(RunPhase::Ending);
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
  m_frontend.setRunCaption(Text(message::kCaptionIdle));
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
  if (m_frontend.endMessage()) {
    showMessage(Text(message::kEndOfRun), Text(message::kRunTitle));
  }
  if (m_frontend.minimiseWhileRunning() && m_savedEditorState) {
    m_frontend.setEditorState(*m_savedEditorState);
  }
  m_savedEditorState.reset();
}

void Engine::resetLoopState() {
  RunState& s = m_state;
  s.LoopStart = s.LoopEnd = s.LoopStep = s.LoopVar = 0;
  for (int i = 1; i <= kLoopBufferSize; ++i) s.LoopBuffer[i].clear();
  s.LoopCount = s.LoopCounter = s.LoopLineNo = 0;
}

void Engine::ExecuteLine() {
  PreparedLine prepared;
  prepareLine(m_state.SourceLine, m_policy.recognition, prepared);
  executeLine(prepared);
}

void Engine::executeLine(const PreparedLine& prepared) {
  try {
    ++m_statements;
    std::uint8_t markers = 0;
    int keyword = 0;
    if (!expand(m_state.SourceLine, prepared, markers, keyword)) return;
    if (!m_state.loopOpen()) {
      DispatchStatement(keyword, markers);
    } else if (markers & kMarkBack) {
      RunLoop();
    } else {
      collectLoopLine();
    }
  } catch (const Failure& f) {
    lineLevelReport(f.number);
  } catch (const std::bad_alloc&) {
    lineLevelReport(failure::kOutOfMemory);
  }
}

bool Engine::expand(const Text& source, const PreparedLine& prepared, std::uint8_t& markers,
                    int& keyword) {
  RunState& s = m_state;
  if (prepared.fixed) {
    if (prepared.lower.empty()) return false;
    s.WorkLine = prepared.lower;
    s.CaseLine = source;
    markers = prepared.markers;
    keyword = prepared.keyword;
    return true;
  }
  const bool numeric = prepared.numericShape && referencesAreNumeric(source, s);
  s.WorkLine = source;
  ExpandLine(s, m_host);
  s.CaseLine = s.WorkLine;
  lowerCaseInPlace(s.WorkLine);
  if (s.WorkLine.empty()) return false;
  if (numeric) {
    markers = prepared.numericMarkers;
    keyword = prepared.numericKeyword;
  } else {
    markers = m_policy.recognition.markers(s.WorkLine);
    keyword = kUnknownKeyword;
  }
  return true;
}

void Engine::collectLoopLine() {
  RunState& s = m_state;
  for (int slot = 1; slot <= kLoopBufferSize; ++slot) {
    if (s.LoopBuffer[slot].empty()) {
      s.LoopBuffer[slot] = s.SourceLine;
      prepareLine(s.SourceLine, m_policy.recognition, m_loopPrepared[slot]);
      return;
    }
  }
}

void Engine::DispatchStatement(int keyword, std::uint8_t markers) {
  RunState& s = m_state;
  if (m_frontend.statusWindow()) m_frontend.refreshStatus();
  if (markers & kMarkEndif) {
    endifStatement(*this);
    return;
  }
  if (s.IfState == kIfDone) return;
  if (markers & kMarkElseif) {
    elseifStatement(*this);
    return;
  }
  if (markers & kMarkElseall) {
    elseallStatement(*this);
    return;
  }
  if (s.IfState == kIfSearching) return;
  if ((markers & kMarkBack) && !s.loopOpen()) {
    showMessage(numberText(static_cast<long>(s.LineNo)) + Text(message::kNoGo),
                Text(message::kEditorTitle));
    return;
  }
  if (keyword == kUnknownKeyword) keyword = m_policy.recognition.statement(s.WorkLine);
  if (keyword < 0) {
    invalidStatement();
    return;
  }
  callHandler(keyword);
}

void Engine::callHandler(int keyword) {
  static constexpr struct {
    Keyword keyword;
    TextView message;
  } kRefusals[] = {
      {Keyword::Reboot, message::kRefusedReboot},
      {Keyword::Down, message::kRefusedDown},
      {Keyword::Change, message::kRefusedChange},
  };
  if (m_policy.refusesSystemStatements && keyword <= static_cast<int>(Keyword::Change)) {
    for (const auto& refusal : kRefusals) {
      if (static_cast<int>(refusal.keyword) == keyword) {
        showMessage(numberText(static_cast<long>(m_state.LineNo)) + Text(refusal.message),
                    Text(message::kRunTitle), Icon::Exclamation);
        return;
      }
    }
  }
  const CommandEntry& entry = m_commands[keyword];
  // A statement whose family is not installed ends its line as an
  // unexpected failure, so that nothing is skipped silently.
  if (entry.handler == nullptr) throw Failure{failure::kInternal};
  if (entry.label.empty()) {
    entry.handler(*this);
    return;
  }
  try {
    entry.handler(*this);
  } catch (const Failure& f) {
    failStatement(entry.label, f.number);
  } catch (const std::bad_alloc&) {
    failStatement(entry.label, failure::kOutOfMemory);
  }
}

void Engine::invalidStatement() {
  RunState& s = m_state;
  if (m_policy.invalidStatementFails) {
    ReportError(kInvalidStatementFailure);
    return;
  }
  if (s.ErrorMode == 1) return;
  showMessage(s.SourceLine + u"\r\r" + Text(message::kInvalidStatement), Text(message::kRunTitle));
  if (s.ErrorMode == 2) stopForFailure();
}

void Engine::RunLoop() {
  RunState& s = m_state;
  // 1. The body runs up to the first free slot.
  s.LoopCount = kLoopBufferSize;
  for (int slot = 1; slot <= kLoopBufferSize; ++slot) {
    if (s.LoopBuffer[slot].empty()) {
      s.LoopCount = static_cast<std::int16_t>(slot - 1);
      break;
    }
  }
  // 2. The bounds are read once.
  const int end = s.LoopEnd;
  const int step = s.LoopStep;
  s.LoopCounter = s.LoopStart;
  while (step > 0 ? s.LoopCounter <= end : s.LoopCounter >= end) {
    // 3a. A reset of the loop state inside the body leaves no variable to
    // store into: failure 9 on the /back line.
    if (s.LoopVar < 1 || s.LoopVar > kVariableCount) throw Failure{failure::kBadVariable};
    assignPlainNumberText(s.Variables[s.LoopVar], s.LoopCounter);
    // 3b.
    const int count = s.LoopCount;
    for (int slot = 1; slot <= count; ++slot) {
      s.LoopLineNo = static_cast<std::int16_t>(slot);
      s.SourceLine = s.LoopBuffer[slot];
      ExecuteLoopLine(slot);
      if (s.StopFlag != kFalse) return;
    }
    s.LoopCounter = checkedInteger(static_cast<long>(s.LoopCounter) + step);
  }
  // 4.
  resetLoopState();
}

void Engine::ExecuteLoopLine(int slot) {
  try {
    ++m_statements;
    // A slot emptied by a reset of the loop state inside the body runs as
    // an empty line.
    if (m_state.SourceLine.empty()) return;
    std::uint8_t markers = 0;
    int keyword = 0;
    if (!expand(m_state.SourceLine, m_loopPrepared[slot], markers, keyword)) return;
    DispatchStatement(keyword, markers);
  } catch (const Failure& f) {
    loopLineReport(f.number);
  } catch (const std::bad_alloc&) {
    loopLineReport(failure::kOutOfMemory);
  }
}

void Engine::failStatement(TextView label, int number) {
  m_state.CommandLabel = Text(label);
  ReportError(number);
}

void Engine::ReportError(int number) { m_policy.reporter->report(*this, number); }

void Engine::showMessage(const Text& text, const Text& title, Icon icon) {
  m_host.dialogs.messageBox(text, title, Buttons::Ok, icon, Answer::Ok);
}

void Engine::windowClicked(WindowId window) {
  m_state.ClickedWindow = static_cast<std::int16_t>(window);
}

void Engine::stageEscapePressed() { m_state.StopFlag = kTrue; }

void Engine::stopForFailure() {
  m_state.StopFlag = kTrue;
  m_outcome = RunOutcome::FailureStopped;
}

}  // namespace wendro
