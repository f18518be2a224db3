// The engine's own message texts and titles.
#pragma once

#include "core/Text.h"

namespace wendro::message {

// Titles.
inline constexpr TextView kEditorTitle = u"Kelpa Wendro";
inline constexpr TextView kRunTitle = u"Kelp Wendro";
inline constexpr TextView kBreakpointTitle = u"ﾌﾞﾚｰｸﾎﾟｲﾝﾄ";

// Captions of RUN.
inline constexpr TextView kCaptionFirst = u"開始 (&S)";
inline constexpr TextView kCaptionRunning = u"終了";
inline constexpr TextView kCaptionIdle = u"実行";

// Run control.
inline constexpr TextView kEndOfRun = u"実行終了";
inline constexpr TextView kBreakpointQuestion = u"中断しますか？";
inline constexpr TextView kInvalidStatement = u"無効なｽﾃｰﾄﾒﾝﾄです";
// The leading blank stands after a line number put in front, so this and the two texts below do
// not read as whole messages by themselves.
inline constexpr TextView kRefusedReboot = u" 行目：ﾘﾌﾞｰﾄは安全のため編集時には行われません";
inline constexpr TextView kRefusedDown = u" 行目：ｼｬｯﾄﾀﾞｳﾝは安全のため編集時には行われません";
inline constexpr TextView kRefusedChange = u" 行目：change 命令は編集時には行われません";

// Failure reports.
inline constexpr TextView kCommandHead = u"命令 ： ";
inline constexpr TextView kFallbackTail = u" error";
inline constexpr TextView kLineParameter = u" 行目：ﾊﾟﾗﾒｰﾀが指定されていません";
// Ends in No. for an error number to follow, and kReportToAuthor opens with a blank so that it
// reads on after that number.
inline constexpr TextView kLineUnexpected = u" 行目：予想外ｴﾗｰ No.";
inline constexpr TextView kReportToAuthor = u" 番号を作者にご報告下さい";
// Ends in a blank, with room for a second line number. kLoopParameter and kLoopUnexpected start
// directly with 行目, without the blank of kLineParameter and kLineUnexpected, so the pairs are not
// interchangeable.
inline constexpr TextView kInLoop = u" 行目：go/ループ内 ";
inline constexpr TextView kLoopParameter = u"行目：ﾊﾟﾗﾒｰﾀが指定されていません";
inline constexpr TextView kLoopUnexpected = u"行目：予想外ｴﾗｰ No.";

// Blocks and loops.
inline constexpr TextView kElseifHead = u" 行目 - elseif/ 命令 ： ";
inline constexpr TextView kElseallHead = u" 行目 - elseall/ 命令 ： ";
inline constexpr TextView kEndifHead = u" 行目 - endif/ 命令 ： ";
// Unlike kNoGo, this has neither 行目 nor a leading blank, so it reads as a message without a line
// number.
inline constexpr TextView kNoIf = u"if/ 命令がありません";
inline constexpr TextView kNoGo = u" 行目：go/命令がありません";

// Preprocessor.
inline constexpr TextView kCommentEndMissing = u"ｺﾒﾝﾄ文の終了記号 */ がありません";
inline constexpr TextView kCommentStartMissing = u"ｺﾒﾝﾄ文の開始記号 /* がありません";
// The kMacro texts below do not mention ## themselves and read on from this head.
inline constexpr TextView kMacroHead = u"## 宣言：";
inline constexpr TextView kMacroNoData = u"データがありません";
inline constexpr TextView kMacroOverlap = u"定義内容の一部または全体が重複しています";
inline constexpr TextView kMacroNoBlank = u"区切りスペースがありません";
inline constexpr TextView kBraceMisuse = u"{ または } の使い方が正しくありません";
inline constexpr TextView kSubPrefix = u"ｻﾌﾞﾙｰﾁﾝ ";
// Starts with the particle が, so it needs a subroutine name in front, as kSubUndefined does with
// its leading blank.
inline constexpr TextView kSubTwice = u"が二重宣言されています";
inline constexpr TextView kSubTooMany = u"これ以上ｻﾌﾞﾙｰﾁﾝを宣言できません";
inline constexpr TextView kSubEndMissing = u"ｻﾌﾞﾙｰﾁﾝの終了記号 } がありません";
inline constexpr TextView kSubStartMissing = u"ｻﾌﾞﾙｰﾁﾝの開始記号 { がありません";
inline constexpr TextView kSubUndefined = u" は定義されていないｻﾌﾞﾙｰﾁﾝです";
// サブルーチン is in full-width katakana here and half-width in the kSub texts above, so a search for
// one spelling misses the other.
inline constexpr TextView kCallEndMissing = u"サブルーチン呼出記号 %: に対して :% がありません";
inline constexpr TextView kCallStartMissing = u"サブルーチン呼出記号 :% に対して %: がありません";

// Our own messages, for inputs that would make the passes run without end,
// and for a program store that cannot be used.
inline constexpr TextView kMacroNoName = u"名前がありません";
// With the name A and the value BA, each replacement would bring A back, which is why replaceMacro
// requires a value without its name.
inline constexpr TextView kMacroSelf = u"値の中に名前が含まれているため、置き換えが終わりません";
inline constexpr TextView kSubSelf =
    u" の呼び出しが終わりません（サブルーチンが自分自身を呼び出しています）";
inline constexpr TextView kRunaway =
    u"置き換えが終わりません（マクロまたはサブルーチンの展開が止まりません）";
// The limit is spelled out in the text, so a change of the limit has to be made here too.
inline constexpr TextView kTooManyLines = u"プログラムが長すぎます（32767 行を超えています）";
inline constexpr TextView kStoreNotWritten = u"プログラムストアに書き込めません";
inline constexpr TextView kStoreNotRead = u"プログラムストアを読み込めません";

}  // namespace wendro::message
