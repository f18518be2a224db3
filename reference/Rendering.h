// The reference's entries made into text for the terminal and into HTML for a help window.
#pragma once

#include <string_view>

#include "core/Text.h"
#include "reference/Reference.h"

namespace wendro::reference {

// The scheme of the links in entryHtml: "wendro-help:ID" names the entry [ID].
inline constexpr std::string_view kLinkScheme = "wendro-help";

// [entry] as plain text lines ("\n"): its title and summary, forms, body, example, failures
// with their messages, and related entries.
Text terminalText(const Entry& entry);

// The contents as plain text lines: every statement and marker with its summary, one a line,
// in the order of the dispatch's search, then the pages.
Text contentsText();

// [entry] as an HTML fragment for a rich-text view, with the same sections as terminalText;
// links to other entries are anchors of kLinkScheme.
Text entryHtml(const Entry& entry);

// The contents as an HTML fragment: every statement, marker and page linked, with its summary,
// under the headings of contentsText.
Text contentsHtml();

}  // namespace wendro::reference
