// The texts of the findings of a program check, in the manner of the system's messages.
#pragma once

#include "core/Text.h"
#include "engine/Messages.h"

namespace wendro {

// What a check finds in a line, beside the preprocessor's own messages.
enum class FindingKind {
  TakenByAnother,    // the line runs as another keyword than the one it starts with
  BuiltAsAnother,    // a built program runs the line as another keyword than the editor
  InvalidStatement,  // the line matches no statement
  LoopWithoutBack,   // a go/ that no /back closes
  LoopTooLong,       // the first line of a go/ body past the 50 that the loop buffer holds
  BlockNotClosed,    // an if/ that no /endif closes
  EndifWithoutIf,    // the blocks' statements and /back without their opening
  ElseifWithoutIf,
  ElseallWithoutIf,
  BackWithoutGo,
};

// The text of each finding; {1} and {2} stand for the keywords it names.
inline constexpr struct FindingText {
  FindingKind kind;
  TextView text;
} kFindingTexts[] = {
    {FindingKind::TakenByAnother, u"行頭の {1} ではなく {2} 命令として実行されます"},
    {FindingKind::BuiltAsAnother, u"EXE ﾌｧｲﾙでは {2} 命令として実行されます（編集時は {1} 命令）"},
    {FindingKind::InvalidStatement, message::kInvalidStatement},
    {FindingKind::LoopWithoutBack, u"go/ 命令に対して /back がありません"},
    {FindingKind::LoopTooLong,
     u"go/ループ内の 51 行目からは実行されません（ループ内は 50 行まで）"},
    {FindingKind::BlockNotClosed, u"if/ 命令に対して /endif がありません"},
    {FindingKind::EndifWithoutIf, u"endif/ 命令 ： if/ 命令がありません"},
    {FindingKind::ElseifWithoutIf, u"elseif/ 命令 ： if/ 命令がありません"},
    {FindingKind::ElseallWithoutIf, u"elseall/ 命令 ： if/ 命令がありません"},
    {FindingKind::BackWithoutGo, u"/back 命令 ： go/命令がありません"},
};

// The name of a keyword that a finding names when there is none.
inline constexpr TextView kNoKeyword = u"(なし)";

}  // namespace wendro
