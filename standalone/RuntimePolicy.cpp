// The stand-alone runtime's policy: its recognition of lines and its failure report.
#include "standalone/RuntimePolicy.h"

#include "core/Failure.h"
#include "engine/Engine.h"
#include "standalone/CodeTables.h"
#include "standalone/StandaloneMessages.h"

namespace wendro {
namespace {

constexpr NumberedMessage kRuntimeMessages[] = {
    {failure::kParameter, u"ﾊﾟﾗﾒｰﾀ指定エラー"},
    {failure::kInvalidStatement, u"無効ステートメント発生"},
    {failure::kOverflow, u"オーバーフロー"},
    {failure::kOutOfMemory, u"メモリ不足"},
    {failure::kDivisionByZero, u"ｾﾞﾛ除算"},
    {failure::kFileNotFound, u"指定のﾌｧｲﾙが見つかりません"},
    {failure::kPathFileAccess, u"無効ﾊﾟｽ指定"},
    {failure::kPathNotFound, u"無効ﾊﾟｽ指定"},
};

constexpr ReportLayout kRuntimeLayout{
    .messages = kRuntimeMessages,
    .title = message::kRuntimeTitle,
    .programNameInFallback = true,
    .beforeNumber = message::kRuntimeFallback,
    .closingMessage = message::kEndedByError,
};

// Gives the keyword's number, or -1 when the line matches no statement.
int statementOf(TextView lowerLine) {
  const int keyword = keywordCodeAtStart(lowerLine);
  // A code at the start settles the line: one that is no statement gives -1 at once, so an
  // operator further along a block or loop line is not taken for its statement.
  if (keyword >= 0) return isStatement(static_cast<Keyword>(keyword)) ? keyword : -1;
  // Rows are tried in table order, so an earlier row wins even when its character stands later in
  // the line than another operator.
  for (const KeywordRow& row : kKeywords) {
    if (row.text.size() == 1 && lowerLine.find(row.text[0]) != TextView::npos) {
      return static_cast<int>(row.keyword);
    }
  }
  return -1;
}

// Without a code at the start there is no marker, whatever else the line holds.
std::uint8_t markersOf(TextView lowerLine) {
  const int keyword = keywordCodeAtStart(lowerLine);
  return keyword < 0 ? 0 : markerOf(static_cast<Keyword>(keyword));
}

}  // namespace

LineRecognition codeAtLineStart() { return {&statementOf, &markersOf}; }

ErrorReporter& runtimeReporter() {
  // Static, because policies keep only a pointer to it.
  static TableReporter reporter(kRuntimeLayout);
  return reporter;
}

// Stores the address of the reporter, which must therefore outlive the policy and its copies.
EnginePolicy runtimePolicy(ErrorReporter& reporter) {
  return {
      .refusesSystemStatements = false,
      .invalidStatementFails = true,
      .cutsAtSemicolon = true,
      .assignmentLetterBeforeEquals = true,
      .recognition = codeAtLineStart(),
      .reporter = &reporter,
  };
}

}  // namespace wendro
