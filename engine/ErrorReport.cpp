// Error reporting: the editor's table of failure messages, the table-driven reporter, and the
// line-level and loop-line reports of failures that no handler took.
#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "host/FileSystem.h"
#include "host/Processes.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro {
namespace {

// Turns a failure number into a message box and decides whether the run goes on. A table reporter
// looks the number up in its layout's messages and falls back to showing the number itself, while
// the line-level and loop-line reports skip the table and build their text from line numbers. They
// meet in the run state's ErrorMode, where 1 silences a report and 2 asks for a stop, and in
// showFailure and stopForFailure. A layout that ignores ErrorMode ends the process instead.
constexpr NumberedMessage kEditorMessages[] = {
    {failure::kParameter, u"ﾊﾟﾗﾒｰﾀが指定されていません"},
    {failure::kOverflow, u"数値が大き過ぎます"},
    {failure::kOutOfMemory, u"ﾒﾓﾘが足りません"},
    {failure::kBadVariable, u"変数がａからｚの範囲内で指定されていません"},
    {failure::kDivisionByZero, u"ｾﾞﾛで割ることはできません"},
    {failure::kOutOfStackSpace, u"ｽﾀｯｸ領域が不足"},
    {failure::kInternal, u"内部ｴﾗｰ"},
    {failure::kFileNotFound, u"指定のﾌｧｲﾙが見つかりません"},
    {failure::kDiskFull, u"ﾃﾞｨｽｸの空き容量が不足しています"},
    {failure::kPastEnd, u"ﾌｧｲﾙにこれ以上ﾃﾞｰﾀがありません"},
    {failure::kDeviceUnavailable, u"ﾃﾞｨｽｸが準備されていません"},
    {failure::kDiskNotReady, u"ﾃﾞｨｽｸが準備されていません"},
    {failure::kPathFileAccess, u"ﾄﾞﾗｲﾌﾞの準備ができていないか、ﾊﾟｽ\x19ﾌｧｲﾙ名が無効です"},
    {failure::kPathNotFound, u"指定のﾊﾟｽが見つかりません"},
    {failure::kLoopStepZero,
     u"増減値が指定されていない(または０が指定された)ので無限ループに陥ります"},
    {failure::kLoopStepAway, u"初期値と終了条件に対して増減値が不適切なため無限ループに陥ります"},
    {failure::kLoopTwice, u"go/ 命令が二重宣言されています"},
    {failure::kRandomRange, u"最小値が最大値を上回っています"},
    {failure::kFontSize, u"ﾌｫﾝﾄｻｲｽﾞが不正です"},
    {failure::kBadMode, u"ﾊﾟﾗﾒｰﾀの指定が正しくありません"},
};

// Following ErrorMode also keeps report from reaching endProgram, so a failure in the editor
// leaves the process running.
constexpr ReportLayout kEditorLayout{
    .messages = kEditorMessages,
    .title = message::kEditorTitle,
    .statementHead = true,
    .followsErrorMode = true,
    .afterNumber = message::kFallbackTail,
};

}  // namespace

// Scans in table order, so the first row wins if a number occurs twice. The returned view refers
// to the table's own text, which must outlive it.
std::optional<TextView> findMessage(std::span<const NumberedMessage> messages, int number) {
  for (const NumberedMessage& entry : messages) {
    if (entry.number == number) return entry.text;
  }
  return std::nullopt;
}

std::optional<TextView> editorMessageText(int number) {
  return findMessage(kEditorMessages, number);
}

ErrorReporter& editorReporter() {
  static TableReporter reporter(kEditorLayout);
  return reporter;
}

// The head copies CommandLabel before the table branch clears it, so the box still names the
// statement.
void TableReporter::report(Engine& engine, int number) {
  RunState& s = engine.state();
  // 1. The head: the line as stored and the command's label.
  Text head;
  if (m_layout.statementHead) {
    head = Text(s.SourceLine) + u"\r\r" + s.CommandLabel + Text(message::kCommandHead) + u"\r\r";
  }
  // 2. Mode 1 ignores failures.
  if (m_layout.followsErrorMode && s.ErrorMode == 1) return;
  const Text title(m_layout.title);
  // With ErrorMode 0, a layout that follows the mode shows its box and lets the run continue; one
  // that doesn't always stops.
  const bool stops = !m_layout.followsErrorMode || s.ErrorMode == 2;
  if (const auto known = findMessage(m_layout.messages, number)) {
    // 3. A message of the table.
    engine.showFailure(head + Text(*known), title);
    s.CommandLabel.clear();
    if (stops) engine.stopForFailure();
  } else {
    // 4. The fallback: the number.
    if (stops) engine.stopForFailure();
    Text text = head;
    if (m_layout.programNameInFallback) text += engine.host().files.programName();
    text += Text(m_layout.beforeNumber) + numberText(static_cast<long>(number)) +
            Text(m_layout.afterNumber);
    engine.showFailure(text, title);
  }
  if (!m_layout.followsErrorMode) endProgram(engine);
}

// Takes down the windows and the sound before the closing box, since exitNow comes straight after
// it, with exit status 1.
void TableReporter::endProgram(Engine& engine) {
  Host& host = engine.host();
  host.windows.destroy(WindowId::Picture);
  host.windows.destroy(WindowId::TextWindow);
  host.windows.destroy(WindowId::Stage);
  host.sound.mciSend(u"CLOSE BGM");
  host.sound.playWave(std::nullopt, Sound::kWaveStop);
  engine.showMessage(Text(m_layout.closingMessage), Text(m_layout.title));
  host.processes.exitNow(1);
}

void Engine::lineLevelReport(int number) {
  RunState& s = m_state;
  if (s.ErrorMode == 1) return;
  const Text line = numberText(static_cast<long>(s.LineNo));
  if (number == failure::kParameter) {
    showFailure(line + Text(message::kLineParameter), Text(message::kEditorTitle));
  } else {
    showFailure(line + Text(message::kLineUnexpected) + numberText(static_cast<long>(number)) +
                    Text(message::kReportToAuthor),
                Text(message::kRunTitle));
    stopForFailure();
  }
  if (s.ErrorMode == 2) stopForFailure();
}

// Milder than the line-level report: an unexpected failure here stops the run in mode 2 alone. The
// head gives LineNo first, then LoopLineNo for the place in the body.
void Engine::loopLineReport(int number) {
  RunState& s = m_state;
  if (s.ErrorMode == 1) return;
  const Text head = numberText(static_cast<long>(s.LineNo)) + Text(message::kInLoop) +
                    numberText(static_cast<long>(s.LoopLineNo));
  if (number == failure::kParameter) {
    // A failure 5 in a loop line never stops the run.
    showFailure(head + Text(message::kLoopParameter), Text(message::kEditorTitle));
    return;
  }
  showFailure(head + Text(message::kLoopUnexpected) + numberText(static_cast<long>(number)) +
                  Text(message::kReportToAuthor),
              Text(message::kRunTitle));
  if (s.ErrorMode == 2) stopForFailure();
}

}  // namespace wendro
