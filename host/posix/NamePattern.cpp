// Matching file names against patterns with the wildcards * and ?.
#include "host/posix/NamePattern.h"

#include "host/posix/LetterCase.h"

namespace wendro {
namespace {

// Both texts already folded. After a "*" fails further on, the match resumes
// one character later behind the last "*": no recursion, linear in practice.
bool matchesFolded(TextView name, TextView pattern) {
  size_t at = 0;
  size_t from = 0;
  size_t star = TextView::npos;
  size_t resume = 0;
  while (at < name.size()) {
    if (from < pattern.size() && (pattern[from] == u'?' || pattern[from] == name[at])) {
      ++at;
      ++from;
    } else if (from < pattern.size() && pattern[from] == u'*') {
      star = from++;
      resume = at;
    } else if (star != TextView::npos) {
      from = star + 1;
      at = ++resume;
    } else {
      return false;
    }
  }
  while (from < pattern.size() && pattern[from] == u'*') ++from;
  return from == pattern.size();
}

}  // namespace

bool matchesNamePattern(TextView name, TextView pattern) {
  const Text foldedName = foldLetterCase(name);
  const Text foldedPattern = foldLetterCase(pattern);
  if (matchesFolded(foldedName, foldedPattern)) return true;
  const TextView anyExtension = u".*";
  if (foldedPattern.size() >= anyExtension.size() &&
      TextView(foldedPattern).substr(foldedPattern.size() - anyExtension.size()) == anyExtension) {
    const TextView stem =
        TextView(foldedPattern).substr(0, foldedPattern.size() - anyExtension.size());
    return foldedName.find(u'.') == Text::npos && matchesFolded(foldedName, stem);
  }
  return false;
}

bool hasWildcard(TextView text) { return text.find_first_of(u"*?") != TextView::npos; }

}  // namespace wendro
