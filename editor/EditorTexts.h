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
inline constexpr TextView kUnstorableEnd = u"」はﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙの文字ｺｰﾄﾞ (Shift-JIS) で表せません。";
inline constexpr TextView kUnstorableSave =
    u"このまま保存すると「?」に置き換わります。保存しますか？";
inline constexpr TextView kUnstorableRun = u"この文字を直してから実行してください。";
inline constexpr TextView kUnstorableBuild = u"この文字を直してから EXE ﾌｧｲﾙを作成してください。";
// No printer on this machine.
inline constexpr TextView kNoPrinter =
    u"使用できるﾌﾟﾘﾝﾀがありません。印刷内容を PDF ﾌｧｲﾙに保存しますか？";
inline constexpr TextView kPdfFilter = u"PDF ﾌｧｲﾙ (*.pdf)|*.pdf|";
inline constexpr TextView kNotPrinted = u"印刷できませんでした";

// Reasons of failed reads and writes.
inline constexpr TextView kReasonDenied = u"書き込みまたは読み込みが許可されていません";
inline constexpr TextView kReasonDiskFull = u"ﾃﾞｨｽｸの空き容量が不足しています";
inline constexpr TextView kReasonNoPath = u"指定のﾊﾟｽが見つかりません";
inline constexpr TextView kReasonReadOnly = u"読み取り専用の場所です";
inline constexpr TextView kReasonFolder = u"ﾌｫﾙﾀﾞです";

}  // namespace wendro::editor_text
