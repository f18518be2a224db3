// The editor's own texts: captions, menu entries, messages and titles.
#pragma once

#include "core/Text.h"

namespace wendro::editor_text {

// Window captions: before the first New, after it, and the tail after a path.
inline constexpr TextView kCaptionNewFirst = u"新規ﾌｧｲﾙ - Kelpa Wendro";
inline constexpr TextView kCaptionNew = u"新規ﾌｧｲﾙ - Kelp Wendro";
inline constexpr TextView kCaptionTail = u" - Kelp Wendro";

// Menus.
inline constexpr TextView kMenuFile = u"ﾌｧｲﾙ";
inline constexpr TextView kMenuEdit = u"編集";
inline constexpr TextView kMenuRun = u"実行";
inline constexpr TextView kMenuSettings = u"設定";
inline constexpr TextView kMenuHelp = u"ﾍﾙﾌﾟ";
// The workbench's menus, after the settings menu.
inline constexpr TextView kMenuSearch = u"検索";
inline constexpr TextView kMenuView = u"表示";
inline constexpr TextView kMenuDebug = u"ﾃﾞﾊﾞｯｸﾞ";

// Entries of the file and edit menus.
inline constexpr TextView kNewFile = u"新規ﾌｧｲﾙ (&N)";
inline constexpr TextView kFileOpen = u"ﾌｧｲﾙを開く (&O)";
inline constexpr TextView kOverwrite = u"ﾌｧｲﾙを上書き保存 (&S)";
inline constexpr TextView kSaveAs = u"名前を付けて保存 (&A)";
inline constexpr TextView kMakeExe = u"EXE ﾌｧｲﾙの作成 (&K)";
inline constexpr TextView kPrintout = u"印刷 (&P)";
inline constexpr TextView kEnd = u"Kelpa Wendro の終了 (&X)";
inline constexpr TextView kHenCut = u"切り取り (&T)";
inline constexpr TextView kHenCopy = u"ｺﾋﾟｰ (&C)";
inline constexpr TextView kHenPaste = u"貼り付け (&P)";
inline constexpr TextView kHenDelete = u"削除 (&L)";
inline constexpr TextView kAboutHensyu = u"編集機能について (&A)";

// Entries of the run, settings and help menus (the captions of RUN are the engine's).
inline constexpr TextView kErrorneglect = u"ｴﾗｰを無視して実行";
inline constexpr TextView kErrormessage = u"ｴﾗｰ時にﾒｯｾｰｼﾞのみ表示";
inline constexpr TextView kErrorstop = u"ｴﾗｰ時に停止";
inline constexpr TextView kFormin = u"実行時にｴﾃﾞｨｯﾄﾌｫｰﾑを最小化";
inline constexpr TextView kEndmessage = u"実行終了時にﾒｯｾｰｼﾞを表示";
inline constexpr TextView kSSWnd = u"ｽﾃｰﾀｽｳｨﾝﾄﾞｳの表示";
inline constexpr TextView kCmdLine = u"ｺﾏﾝﾄﾞﾗｲﾝの設定 (&C)";
inline constexpr TextView kSetFont = u"ﾌｫﾝﾄの指定 (&F)";
inline constexpr TextView kSyscol = u"配色（ｼｽﾃﾑ） (&S)";
inline constexpr TextView kDoscol = u"配色（MS-DOSｼｪﾙ） (&M)";
inline constexpr TextView kVersion = u"ﾊﾞｰｼﾞｮﾝ情報 (&Z)";
// Our own entries of the help menu, after Version: the reference and the example programs.
inline constexpr TextView kReference = u"ﾘﾌｧﾚﾝｽ (&R)";
inline constexpr TextView kExamples = u"ｻﾝﾌﾟﾙ (&E)";
// Between an example's file name and its description in the menu.
inline constexpr TextView kExampleSeparator = u"：";

// Entries of the search, view and debug menus.
inline constexpr TextView kFind = u"検索 (&F)";
inline constexpr TextView kFindNext = u"次を検索 (&N)";
inline constexpr TextView kReplace = u"置換 (&R)";
inline constexpr TextView kGotoLine = u"指定行へ移動 (&G)";
inline constexpr TextView kShowLineNumbers = u"行番号 (&L)";
inline constexpr TextView kShowColours = u"色分け (&C)";
inline constexpr TextView kShowMarks = u"注意の波線 (&M)";
// The encoding of the next saves of the text.
inline constexpr TextView kEncodingCp932 = u"Shift-JIS (CP932) で保存 (&S)";
inline constexpr TextView kEncodingUtf8 = u"UTF-8 で保存 (&U)";
inline constexpr TextView kFailureLine = u"ｴﾗｰの行へ移動 (&E)";
inline constexpr TextView kNextMark = u"次の注意行へ移動 (&N)";
inline constexpr TextView kBreakToggle = u"ﾌﾞﾚｰｸﾎﾟｲﾝﾄの設定/解除 (&B)";
inline constexpr TextView kStepOne = u"ｽﾃｯﾌﾟ実行 (&S)";
inline constexpr TextView kContinueRun = u"続行 (&C)";

// Messages.
inline constexpr TextView kNotProgramFile = u"ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙではありません";
inline constexpr TextView kSaveQuestion = u"ﾌｧｲﾙに変更があります。保存しますか？";
inline constexpr TextView kRunError = u"実行ｴﾗｰ";
inline constexpr TextView kAboutEditing1 =
    u"ｴﾃﾞｨｯﾄ画面上で右ｸﾘｯｸをすると編集機能がﾎﾟｯﾌﾟｱｯﾌﾟします。";
inline constexpr TextView kAboutEditing2 =
    u"「元に戻す」等を使用する際にはこちらをご使用ください。";
inline constexpr TextView kCmdLinePrompt1 = u"実行時にﾌﾟﾛｸﾞﾗﾑに送るｺﾏﾝﾄﾞﾗｲﾝを設定します。";
inline constexpr TextView kCmdLinePrompt2 = u"ｺﾝﾊﾟｲﾙ時には組み込まれませんので注意して下さい。";
inline constexpr TextView kCmdLineTitle = u"ｺﾏﾝﾄﾞﾗｲﾝの設定";
inline constexpr TextView kSaveBeforeExe = u"EXEﾌｧｲﾙ作成前に作成したﾌｧｲﾙを保存して下さい";
inline constexpr TextView kMakeExeTitle = u"EXEﾌｧｲﾙの作成";

// The filter of the open and save dialogs.
inline constexpr TextView kProgramFilter =
    u"すべてのﾌｧｲﾙ (*.*)|*.*|Wendro ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ (*.prg)|*.prg|";
// Fonts: the default of EDIT, and that of the splash and the version window.
inline constexpr TextView kDefaultFont = u"ＭＳ ゴシック";
inline constexpr TextView kLogoFont = u"ＭＳ Ｐゴシック";

// Windows.
inline constexpr TextView kStatusCaption = u"ｽﾃｰﾀｽｳｨﾝﾄﾞｳ";
inline constexpr TextView kVersionCaption = u"Wendro のﾊﾞｰｼﾞｮﾝ情報";
inline constexpr TextView kProductName = u"Wendro";
inline constexpr TextView kVersionLine = u"Kelpa Wendro Version 1.96";
inline constexpr TextView kMakerLine = u"2026 Wendro Project";
// The help window: its caption (after the title of the entry shown), the search box's prompt,
// its buttons.
inline constexpr TextView kReferenceCaption = u"Wendro ﾘﾌｧﾚﾝｽ";
inline constexpr TextView kReferenceSearch = u"文の名前や説明で探す";
inline constexpr TextView kReferenceBack = u"← 戻る";
inline constexpr TextView kReferenceForward = u"進む →";
inline constexpr TextView kReferenceContents = u"目次";
inline constexpr TextView kOpenExample = u"この例を開く";

// Our own messages, for what the system left unreported.
// A save that failed: the path, then this and the reason.
inline constexpr TextView kNotSaved = u"ﾌｧｲﾙを保存できませんでした：";
// A file that could not be read: the path, then this and the reason.
inline constexpr TextView kNotRead = u"ﾌｧｲﾙを読み込めませんでした：";
// A character that the code page of program files cannot hold: line, then character.
inline constexpr TextView kUnstorableLine = u" 行目の ";
inline constexpr TextView kUnstorableTail = u" 文字目「";
inline constexpr TextView kUnstorableEnd = u"」は Shift-JIS (CP932) で表せません。";
inline constexpr TextView kUnstorableSave =
    u"このまま保存すると「?」に置き換わります。保存しますか？";
inline constexpr TextView kUnstorableRun = u"この文字を直してから実行してください。";
inline constexpr TextView kUnstorableBuild = u"この文字を直してから EXE ﾌｧｲﾙを作成してください。";
// The recovery copy of a text that was never saved, offered at start: the file's path (or
// kRecoveredNew), the time of the copy after kRecoveredTime, then the question.
inline constexpr TextView kRecoveredHead = u"保存されないまま終わった編集内容が残っています。";
inline constexpr TextView kRecoveredFile = u"ﾌｧｲﾙ：";
inline constexpr TextView kRecoveredNew = u"（新規ﾌｧｲﾙ）";
inline constexpr TextView kRecoveredTime = u"最後の変更：";
inline constexpr TextView kRecoveredQuestion =
    u"この内容を復元しますか？（「いいえ」を選ぶと破棄します）";
// A recovery copy that cannot be written: the folder, then the reason.
inline constexpr TextView kRecoveryNotWritten =
    u"編集内容の控えを保存できません。早めにﾌｧｲﾙに保存してください。";
// No printer on this machine.
inline constexpr TextView kNoPrinter =
    u"使用できるﾌﾟﾘﾝﾀがありません。印刷内容を PDF ﾌｧｲﾙに保存しますか？";
inline constexpr TextView kPdfFilter = u"PDF ﾌｧｲﾙ (*.pdf)|*.pdf|";
inline constexpr TextView kNotPrinted = u"印刷できませんでした";

// Find, replace and go to line.
inline constexpr TextView kFindTitle = u"検索";
inline constexpr TextView kFindPrompt = u"検索する文字列を入力して下さい。";
inline constexpr TextView kReplaceTitle = u"置換";
inline constexpr TextView kReplacePrompt = u"置き換える文字列を入力して下さい。";
inline constexpr TextView kReplaceWithPrompt = u"置き換え後の文字列を入力して下さい。";
// The text sought between these two.
inline constexpr TextView kNotFoundHead = u"「";
inline constexpr TextView kNotFoundTail = u"」は見つかりませんでした。";
// After the number of replacements.
inline constexpr TextView kReplacedTail = u" 箇所を置き換えました。";
inline constexpr TextView kGotoTitle = u"指定行へ移動";
// The number of lines between these two.
inline constexpr TextView kGotoPrompt = u"移動先の行番号を入力して下さい (1 ～ ";
inline constexpr TextView kGotoPromptTail = u")。";
inline constexpr TextView kNoSuchLine = u"行番号は 1 から ";
inline constexpr TextView kNoSuchLineTail = u" までの数で指定して下さい。";
// The debug menu: no failure shown yet; no marked line.
inline constexpr TextView kNoFailureLine = u"ｴﾗｰの行はまだありません。";
inline constexpr TextView kNoMarkedLine = u"注意の波線が付いた行はありません。";
// The status bar at a pause: the line number, then this; the go/ loop whose body runs: its
// variable, "=", its counter, then the passes, this, the pass and the end.
inline constexpr TextView kPausedAtLine = u" 行目の前で一時停止中";
inline constexpr TextView kPausedLoop = u"　go/ ﾙｰﾌﾟ ";
inline constexpr TextView kPausedPasses = u"（全 ";
inline constexpr TextView kPausedPass = u" 回中 ";
inline constexpr TextView kPausedPassEnd = u" 回目）";

// What the status bar and a mark say of a line: a subject ("この行", "この部分", or the part's
// number and " つ目"), then "は" (with a blank before a keyword) and what becomes of it.
inline constexpr TextView kLineSubject = u"この行";
inline constexpr TextView kPartSubject = u"この部分";
inline constexpr TextView kNumberedSubject = u" つ目";
inline constexpr TextView kTopic = u"は";
inline constexpr TextView kKeywordTopic = u"は ";
// After the keyword.
inline constexpr TextView kRunsAsStatement = u" 命令として実行されます";
inline constexpr TextView kRunsAsMarker = u" として扱われます";
// Before the keyword, for a line in a subroutine's body.
inline constexpr TextView kRunsWhereCalled = u"ｻﾌﾞﾙｰﾁﾝの中にあり、呼び出された所で ";
// The invalid statement's message between these two.
inline constexpr TextView kRunsAsNothing = u"どの命令にも当たりません（実行すると「";
inline constexpr TextView kRunsAsNothingTail = u"」となります）";
inline constexpr TextView kMacroLine = u"ﾏｸﾛの宣言です（実行の前に取り除かれます）";
inline constexpr TextView kCallLine = u"ｻﾌﾞﾙｰﾁﾝの呼び出しです（その中身の行に置き換わります）";
inline constexpr TextView kCommentLine = u"ｺﾒﾝﾄです（実行されません）";
inline constexpr TextView kDeclarationLine = u"ｻﾌﾞﾙｰﾁﾝの宣言です";
// Notes after what the dispatch chooses, each after kSentenceBreak.
inline constexpr TextView kSentenceBreak = u"。";
inline constexpr TextView kValuesMayChange =
    u"$ や % の値によっては、実行時に別の命令になることがあります";
// The keyword between these two.
inline constexpr TextView kBuiltAs = u"EXE ﾌｧｲﾙにすると ";
inline constexpr TextView kBuiltAsTail = u" 命令として実行されます";
inline constexpr TextView kBuiltLeftOut = u"EXE ﾌｧｲﾙにすると、この行は除かれます";
inline constexpr TextView kBuiltRefused =
    u"この行には EXE ﾌｧｲﾙの符号に使われる文字があり、EXE ﾌｧｲﾙにできません";
// A mark: the keyword the part starts with, then the one chosen, between these.
inline constexpr TextView kStartsWith = u" で始まりますが、先に調べられる ";
inline constexpr TextView kContainsSo = u" を含むため、";
// Between the parts of a line.
inline constexpr TextView kPartBreak = u" ／ ";
// The operators, named after their keyword.
inline constexpr TextView kAssignName = u" (代入)";
inline constexpr TextView kAddName = u" (足し算)";
inline constexpr TextView kSubtractName = u" (引き算)";
inline constexpr TextView kMultiplyName = u" (掛け算)";
inline constexpr TextView kDivideName = u" (割り算)";

// Reasons of failed reads and writes.
inline constexpr TextView kReasonDenied = u"書き込みまたは読み込みが許可されていません";
inline constexpr TextView kReasonDiskFull = u"ﾃﾞｨｽｸの空き容量が不足しています";
inline constexpr TextView kReasonNoPath = u"指定のﾊﾟｽが見つかりません";
inline constexpr TextView kReasonReadOnly = u"読み取り専用の場所です";
inline constexpr TextView kReasonFolder = u"ﾌｫﾙﾀﾞです";
inline constexpr TextView kReasonTooLarge = u"ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙの大きさの上限 (16 MB) を超えています";

}  // namespace wendro::editor_text
