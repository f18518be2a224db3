// EncodeProgram: the builder's preprocessing, the keyword codes, the character codes and the
// records of the encoded file.
#include "standalone/Encoder.h"

#include "engine/Keyword.h"
#include "engine/Numbers.h"
#include "engine/Preprocessor.h"
#include "engine/ProgramStore.h"
#include "engine/RunState.h"
#include "engine/TextCase.h"
#include "standalone/CodeTables.h"
#include "standalone/Decoder.h"
#include "standalone/StandaloneMessages.h"

namespace wendro {
namespace {

// The line of [text] (CR LF, a lone CR or a lone LF ends one) that holds position [at].
long lineOf(TextView text, size_t at) {
  long line = 1;
  for (size_t i = 0; i < at; ++i) {
    if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
      ++line;
    }
  }
  return line;
}

// "U+" and four hexadecimal digits.
Text codePoint(char16_t c) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  Text text = u"U+";
  for (int shift = 12; shift >= 0; shift -= 4) text.push_back(kHex[(c >> shift) & 0xF]);
  return text;
}

}  // namespace

void appendSubstituted(Text& out, TextView text) {
  for (const char16_t c : text) {
    const int index = characterIndex(c);
    if (index < 0) {
      out.push_back(c);
    } else {
      out.append(CharacterCodes[static_cast<size_t>(index)].text());
    }
  }
}

Text encodeLines(TextView lines) {
  Text out;
  Text lower;
  size_t start = 0;
  while (start <= lines.size()) {
    size_t end = lines.find(u'\r', start);
    if (end == TextView::npos) end = lines.size();
    const TextView line = lines.substr(start, end - start);
    start = end + 1;
    // The line pass has left no line that starts with a blank or holds one character.
    if (line.empty()) continue;
    lower.assign(line);
    lowerCaseInPlace(lower);
    const int keyword = findBuildKeyword(lower);
    if (keyword >= 0) {
      // The keyword is taken to stand at the start of the line: its code, as long as it,
      // takes the place of as many characters of the program text.
      const Code& code = keywordCode(static_cast<Keyword>(keyword));
      out.append(LineSeparatorCode);
      out.append(code.text());
      appendSubstituted(out, line.substr(code.length));
    } else if (lower.find(keywordText(Keyword::Breakpoint)) == Text::npos) {
      out.append(LineSeparatorCode);
      appendSubstituted(out, lower);
    }
  }
  return out;
}

std::optional<size_t> findCodeCharacter(TextView text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (isCodeCharacter(text[at])) return at;
  }
  return std::nullopt;
}

std::optional<Text> encodedText(const Text& editorText, FileSystem& files, Dialogs& dialogs) {
  // A character that a code uses would be read back as a code: such a program is refused.
  if (const std::optional<size_t> at = findCodeCharacter(editorText)) {
    dialogs.messageBox(numberText(lineOf(editorText, *at)) + Text(message::kCodeCharacterHead) +
                           codePoint(editorText[*at]) + Text(message::kCodeCharacterTail),
                       Text(message::kBuildTitle), Buttons::Ok, Icon::Exclamation, Answer::Ok);
    return std::nullopt;
  }
  RunState state;
  ProgramStore store(files, dialogs);
  const std::optional<Text> program =
      Preprocessor(state, store, dialogs).Preprocess(editorText, Preprocessor::Purpose::Build);
  if (!program) return std::nullopt;
  Text encoded = encodeLines(*program);
  // Only a text typed into the editor can pass what the runtime reads.
  if (encoded.size() > kMaximumEncodedLength) {
    dialogs.messageBox(Text(message::kTooLargeToBuild), Text(message::kBuildTitle), Buttons::Ok,
                       Icon::Exclamation, Answer::Ok);
    return std::nullopt;
  }
  return encoded;
}

bool EncodeProgram(const Text& editorText, FileSystem& files, Dialogs& dialogs) {
  const std::optional<Text> encoded = encodedText(editorText, files, dialogs);
  if (!encoded) return false;
  ProgramStore store(files, dialogs);
  std::optional<Text> problem;
  {
    const auto held = store.hold();
    problem = store.writeHeld(*encoded);
  }
  if (problem) store.show(*problem);
  return !problem;
}

}  // namespace wendro
