// The texts of the builder and the stand-alone runtime.
#pragma once

#include "core/Text.h"

namespace wendro::message {

// The runtime's file, beside the programs that build.
inline constexpr TextView kRuntimeFile = u"kelpartm.ems";

// Building.
inline constexpr TextView kBuildTitle = u"EXE ﾌｧｲﾙの作成";
inline constexpr TextView kBuiltFolder = u"(作成)ﾌｫﾙﾀﾞ ";
inline constexpr TextView kBuiltProgram = u"(作成)実行ﾌｧｲﾙ ";
inline constexpr TextView kBuildDone = u"EXE ﾌｧｲﾙの作成を終了しました";
inline constexpr TextView kRuntimeMissing = u"必要なﾌｧｲﾙ kelpartm.ems が見つかりません";
// Any other file a build needs, in the same words: kRequiredFile, its name, kRequiredFileTail.
inline constexpr TextView kRequiredFileTail = u" が見つかりません";

// The stand-alone runtime.
inline constexpr TextView kRuntimeTitle = u"Windows 32bit application";
inline constexpr TextView kRequiredFile = u"必要なﾌｧｲﾙ ";
inline constexpr TextView kNotFound = u".rdf が見つかりません";
inline constexpr TextView kEndedByErrorTitle = u"ｴﾗｰによる終了";
inline constexpr TextView kRuntimeFallback = u" : 実行時ｴﾗｰ No.";
inline constexpr TextView kEndedByError = u"エラーにより終了しました";

// Our own messages: a program holding characters that codes use, a folder that cannot be
// written, an encoded file that no build wrote, a program too large to build.
inline constexpr TextView kCodeCharacterHead = u" 行目：EXE ﾌｧｲﾙに使えない制御文字 ";
inline constexpr TextView kCodeCharacterTail = u" が含まれています";
inline constexpr TextView kFolderNotWritten = u" に実行ﾌｧｲﾙを作成できません";
inline constexpr TextView kDamaged = u".rdf は作成した実行ﾌｧｲﾙのﾃﾞｰﾀではないか、壊れています";
// A program whose encoded text would be longer than a built program reads.
inline constexpr TextView kTooLargeToBuild = u"ﾌﾟﾛｸﾞﾗﾑが大き過ぎるため EXE ﾌｧｲﾙを作成できません";

}  // namespace wendro::message
