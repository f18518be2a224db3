// The headings of the parts that every rendering of an entry adds around its body.
#pragma once

#include "core/Text.h"

namespace wendro::reference::section {

inline constexpr TextView kForms = u"書式";
inline constexpr TextView kExample = u"例";
inline constexpr TextView kBuiltExample = u"この例は EXE ファイルにしてから実行します（[[exe]]）。";
inline constexpr TextView kFailures = u"失敗（番号とメッセージ）";
inline constexpr TextView kLinks = u"関連項目";
inline constexpr TextView kListSeparator = u"、";

// The contents.
inline constexpr TextView kContentsTitle = u"Wendro の文と項目";
inline constexpr TextView kContentsHead =
    u"Wendro の文と項目の一覧です。「wendro help 名前」でそれぞれの説明を表示します。";
inline constexpr TextView kStatements = u"文（1 行の中で、この順にキーワードが探されます）";
inline constexpr TextView kMarkers = u"ブロックとループの記号";
inline constexpr TextView kPages = u"ページ";

}  // namespace wendro::reference::section
