// The reference's entries, found by id, keyword or title, and put in the order of the contents.
#include "reference/Reference.h"

#include <algorithm>

#include "reference/EntryData.h"

namespace wendro::reference {
namespace {

// [text] with its ASCII capitals in lower case.
std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The keyword whose text is [text]; -1 for none.
int keywordOfText(TextView text) {
  for (const KeywordRow& row : kKeywords) {
    if (row.text == text) return static_cast<int>(row.keyword);
  }
  return -1;
}

}  // namespace

std::span<const Entry> entries() { return {kEntryTable, kEntryTableSize}; }

const Entry* entryById(std::string_view id) {
  for (const Entry& entry : entries()) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

const Entry* entryFor(Keyword keyword) {
  const TextView text = keywordText(keyword);
  for (const Entry& entry : entries()) {
    if (std::ranges::find(entry.keywords, text) != entry.keywords.end()) return &entry;
  }
  return nullptr;
}

const Entry* findEntry(std::string_view name) {
  const std::string wanted = lowerAscii(name);
  for (const Entry& entry : entries()) {
    if (entry.id == wanted || lowerAscii(toUtf8(entry.title)) == wanted) return &entry;
    for (const TextView keyword : entry.keywords) {
      if (toUtf8(keyword) == wanted) return &entry;
    }
  }
  return nullptr;
}

EntryKind kindOf(const Entry& entry) {
  if (entry.keywords.empty()) return EntryKind::Page;
  const int keyword = keywordOfText(entry.keywords.front());
  return keyword >= 0 && keyword < kStatementCount ? EntryKind::Statement : EntryKind::Marker;
}

std::vector<const Entry*> contents() {
  std::vector<const Entry*> ordered;
  // The statements and markers in the order of the keyword table, each entry once.
  for (const KeywordRow& row : kKeywords) {
    const Entry* entry = entryFor(row.keyword);
    if (entry && std::ranges::find(ordered, entry) == ordered.end()) ordered.push_back(entry);
  }
  std::vector<const Entry*> pages;
  for (const Entry& entry : entries()) {
    if (kindOf(entry) == EntryKind::Page) pages.push_back(&entry);
  }
  std::ranges::stable_sort(pages, {}, &Entry::order);
  ordered.insert(ordered.end(), pages.begin(), pages.end());
  return ordered;
}

}  // namespace wendro::reference
