// What the status bar and the marks say of a line.
#include "editor/LineExplanation.h"

#include <algorithm>
#include <string>

#include "editor/EditorTexts.h"
#include "editor/ProgramHighlighter.h"
#include "engine/Keyword.h"
#include "engine/Messages.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

namespace text = editor_text;

// The operators' names, shown after their keyword.
struct OperatorName {
  Keyword keyword;
  TextView name;
};
constexpr OperatorName kOperatorNames[] = {
    {Keyword::Assign, text::kAssignName},     {Keyword::Add, text::kAddName},
    {Keyword::Subtract, text::kSubtractName}, {Keyword::Multiply, text::kMultiplyName},
    {Keyword::Divide, text::kDivideName},
};

// The keyword as the explanations show it.
Text shownKeyword(int keyword) {
  const auto value = static_cast<Keyword>(keyword);
  Text shown(keywordText(value));
  const auto* named = std::ranges::find(kOperatorNames, value, &OperatorName::keyword);
  if (named != std::end(kOperatorNames)) shown += named->name;
  return shown;
}

// What becomes of [keyword]: "copy 命令として実行されます", "/endif として扱われます".
Text runsAs(int keyword) {
  return shownKeyword(keyword) + Text(isStatement(static_cast<Keyword>(keyword))
                                          ? text::kRunsAsStatement
                                          : text::kRunsAsMarker);
}

// The notes after what the dispatch chooses: values that may change it, a build that runs it
// as another statement or leaves it out.
Text notes(const LinePreview& preview) {
  Text said;
  auto add = [&](const Text& note) { said += Text(text::kSentenceBreak) + note; };
  if (preview.valuesMayChange) add(Text(text::kValuesMayChange));
  if (preview.builtRefused) {
    add(Text(text::kBuiltRefused));
  } else if (preview.builtLeftOut) {
    add(Text(text::kBuiltLeftOut));
  } else if (preview.builtStatement >= 0 && preview.builtStatement != takenBy(preview)) {
    add(Text(text::kBuiltAs) + shownKeyword(preview.builtStatement) + Text(text::kBuiltAsTail));
  }
  return said;
}

// The subject of the [index]th of [count] parts: "この行", or "2 つ目".
Text subjectOf(size_t index, size_t count) {
  if (count == 1) return Text(text::kLineSubject);
  return ascii(std::to_string(index + 1)) + Text(text::kNumberedSubject);
}

// Why the marked [part] runs as another statement than the one it starts with.
Text markSentence(const LinePart& part, const Text& subject) {
  const int chosen = takenBy(part.preview);
  return subject + Text(text::kKeywordTopic) + shownKeyword(part.preview.leading) +
         Text(text::kStartsWith) + shownKeyword(chosen) + Text(text::kContainsSo) + runsAs(chosen) +
         notes(part.preview);
}

Text partSentence(const LinePart& part, const Text& subject) {
  const Text topic = subject + Text(text::kTopic);
  switch (part.kind) {
    case LinePart::Kind::Macro:
      return topic + Text(text::kMacroLine);
    case LinePart::Kind::Call:
      return topic + Text(text::kCallLine);
    case LinePart::Kind::Statement:
      break;
  }
  if (isMarked(part)) return markSentence(part, subject);
  const int chosen = takenBy(part.preview);
  if (chosen < 0) {
    return topic + Text(text::kRunsAsNothing) + Text(message::kInvalidStatement) +
           Text(text::kRunsAsNothingTail) + notes(part.preview);
  }
  if (part.inSubroutine) {
    return topic + Text(text::kRunsWhereCalled) + runsAs(chosen) + notes(part.preview);
  }
  return subject + Text(text::kKeywordTopic) + runsAs(chosen) + notes(part.preview);
}

// A line without parts: a comment, a declaration's marks, or nothing.
Text withoutParts(const LineSurvey& survey) {
  const Text topic = Text(text::kLineSubject) + Text(text::kTopic);
  for (const Span& span : survey.spans) {
    if (span.kind == Stretch::SubDeclaration) return topic + Text(text::kDeclarationLine);
  }
  for (const Span& span : survey.spans) {
    if (span.kind == Stretch::Comment) return topic + Text(text::kCommentLine);
  }
  return {};
}

}  // namespace

QString markNote(const LinePart& part, bool onlyPart) {
  return toQString(markSentence(part, Text(onlyPart ? text::kLineSubject : text::kPartSubject)));
}

QString surveyExplanation(const LineSurvey& survey) {
  if (survey.parts.empty()) return toQString(withoutParts(survey));
  Text said;
  for (size_t i = 0; i < survey.parts.size(); ++i) {
    if (i > 0) said += text::kPartBreak;
    said += partSentence(survey.parts[i], subjectOf(i, survey.parts.size()));
  }
  return toQString(said);
}

QString lineExplanation(const QTextBlock& block) {
  const QString shown = block.text();
  const TextView line(reinterpret_cast<const char16_t*>(shown.utf16()),
                      static_cast<size_t>(shown.size()));
  return surveyExplanation(surveyLine(line, ProgramHighlighter::stateBefore(block)));
}

}  // namespace wendro
