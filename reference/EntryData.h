// The tables that reference/make_reference.py generates from docs/reference/*.md.
#pragma once

#include <cstddef>
#include <string_view>

#include "reference/Reference.h"

namespace wendro::reference {

// The entries, in the order of their ids.
extern const Entry kEntryTable[];
extern const size_t kEntryTableSize;

// A text of the engine, the builder or the editor that a placeholder names: "message kNoGo",
// "editor kHenPaste".
struct NamedText {
  std::string_view name;
  TextView text;
};

// The texts that the entries' placeholders name.
extern const NamedText kNamedTexts[];
extern const size_t kNamedTextCount;

}  // namespace wendro::reference
