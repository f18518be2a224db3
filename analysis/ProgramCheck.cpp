// The check of a program: the real preprocessor over the given store, then the lines of the
// final store walked in the order a run takes them, each previewed as the dispatch and a built
// program see it.
#include "analysis/ProgramCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "analysis/CheckMessages.h"
#include "analysis/LinePreview.h"
#include "engine/Frontend.h"
#include "engine/Keyword.h"
#include "engine/Preprocessor.h"
#include "engine/ProgramStore.h"
#include "engine/RunState.h"
#include "host/ProgramFile.h"

namespace wendro {
namespace {

// Takes the preprocessor's messages as they would be shown.
class MessageTaker : public PlainFrontend {
 public:
  void failureShown(const FailureNote& note) override {
    findings.push_back({note.sourceLine, note.message});
  }
  std::vector<Finding> findings;
};

// Boxes that no one sees: each is answered with its default.
class UnseenDialogs : public Dialogs {
 public:
  Answer messageBox(const Text&, const Text&, Buttons, Icon, Answer defaultButton) override {
    return defaultButton;
  }
  std::optional<Text> inputBox(const Text&, const Text&, const Text&) override {
    return std::nullopt;
  }
};

Text keywordName(int keyword) {
  return Text(keyword < 0 ? kNoKeyword : keywordText(static_cast<Keyword>(keyword)));
}

Text findingText(FindingKind kind, int first, int second) {
  Text text;
  for (const FindingText& row : kFindingTexts) {
    if (row.kind == kind) text = Text(row.text);
  }
  const struct {
    TextView mark;
    int keyword;
  } kNamed[] = {{u"{1}", first}, {u"{2}", second}};
  for (const auto& named : kNamed) {
    const size_t at = text.find(named.mark);
    if (at != Text::npos) text.replace(at, named.mark.size(), keywordName(named.keyword));
  }
  return text;
}

// The lines of the final store in the order a run takes them: the go/ loop collected and its
// body taken as it replays, one block state, as the dispatch keeps them.
class LineWalk {
 public:
  void take(TextView line, int fileLine) {
    const LinePreview preview = previewLine(line);
    if (preview.empty) return;
    const bool closing = m_collecting && (preview.markers & kMarkBack);
    if (m_collecting && !closing && ++m_bodyLines > kLoopBufferSize) {
      // The loop buffer drops the line: it never runs.
      if (m_bodyLines == kLoopBufferSize + 1) add(fileLine, FindingKind::LoopTooLong);
      return;
    }
    const int taken = takenBy(preview, m_collecting);
    if (preview.leading >= 0 && taken >= 0 && taken != preview.leading) {
      add(fileLine, FindingKind::TakenByAnother, preview.leading, taken);
    }
    if (taken < 0 && !preview.valuesMayChange) add(fileLine, FindingKind::InvalidStatement);
    if (!preview.builtLeftOut && !preview.builtRefused && preview.builtStatement != taken) {
      add(fileLine, FindingKind::BuiltAsAnother, taken, preview.builtStatement);
    }
    if (closing) {
      m_collecting = false;
      return;
    }
    structure(taken, fileLine);
  }

  // The findings once the last line has been taken, in the order of their lines.
  std::vector<Finding> end() {
    if (m_collecting) add(m_goLine, FindingKind::LoopWithoutBack);
    if (m_blockOpen && m_ifLine > 0) add(m_ifLine, FindingKind::BlockNotClosed);
    std::ranges::stable_sort(m_findings, {}, &Finding::line);
    return std::move(m_findings);
  }

 private:
  // A subroutine's body is taken at each of its calls: its findings are named once.
  void add(int line, FindingKind kind, int first = -1, int second = -1) {
    Finding finding{line, findingText(kind, first, second)};
    if (m_named.insert({finding.line, finding.text}).second) m_findings.push_back(finding);
  }

  // The block and the loop as the line taken by [taken] leaves them.
  void structure(int taken, int fileLine) {
    if (taken < 0) return;
    switch (static_cast<Keyword>(taken)) {
      case Keyword::Endif:
        if (!m_blockOpen) add(fileLine, FindingKind::EndifWithoutIf);
        m_blockOpen = false;
        break;
      case Keyword::Elseif:
      case Keyword::Elseall:
        // Shown, and then the block is open as though an if/ had opened it.
        if (!m_blockOpen) {
          add(fileLine, taken == static_cast<int>(Keyword::Elseif) ? FindingKind::ElseifWithoutIf
                                                                   : FindingKind::ElseallWithoutIf);
          m_blockOpen = true;
          m_ifLine = 0;
        }
        break;
      case Keyword::If:
        // A nested if/ opens no block of its own.
        if (!m_blockOpen) m_ifLine = fileLine;
        m_blockOpen = true;
        break;
      case Keyword::Back:
        add(fileLine, FindingKind::BackWithoutGo);
        break;
      case Keyword::Go:
        // A go/ in a body fails when the body runs; it opens no loop.
        if (!m_collecting) {
          m_collecting = true;
          m_goLine = fileLine;
          m_bodyLines = 0;
        }
        break;
      default:
        break;
    }
  }

  std::vector<Finding> m_findings;
  std::set<std::pair<int, Text>> m_named;
  bool m_collecting = false;
  int m_goLine = 0;
  int m_bodyLines = 0;
  bool m_blockOpen = false;
  int m_ifLine = 0;  // the if/ that opened the block; 0 for a block opened otherwise
};

// The lines that the program store, in the code page, cannot hold as they are written.
std::vector<Finding> unstorableFindings(const Text& editorText) {
  std::vector<Finding> findings;
  for (const UnstorableCharacter& found : unstorableCharacters(editorText)) {
    findings.push_back({found.line, unstorableText(found)});
  }
  return findings;
}

// What the passes found, with the lines the store cannot hold among them in line order.
std::vector<Finding> withUnstorable(std::vector<Finding> findings, const Text& editorText) {
  std::vector<Finding> unstorable = unstorableFindings(editorText);
  if (unstorable.empty()) return findings;
  findings.insert(findings.end(), unstorable.begin(), unstorable.end());
  std::ranges::stable_sort(findings, {}, &Finding::line);
  return findings;
}

std::vector<Finding> findingsOfPasses(const Text& editorText, FileSystem& storeFiles) {
  RunState state;
  UnseenDialogs dialogs;
  MessageTaker messages;
  ProgramStore store(storeFiles, dialogs, &messages);
  Preprocessor preprocessor(state, store, dialogs, &messages);
  const std::optional<Text> program = preprocessor.Preprocess(editorText);
  // The final store, read back as a run reads it into its line table.
  std::vector<Text> lines;
  if (!program || !store.writeThenRead(*program, lines)) return std::move(messages.findings);
  const SourceMap& map = preprocessor.sourceMap();
  if (lines.size() > kMaximumStoreLines) return {{0, Text(message::kTooManyLines)}};
  LineWalk walk;
  for (size_t i = 0; i < lines.size(); ++i) {
    walk.take(lines[i], map.fileLine(static_cast<int>(i) + 1));
  }
  return walk.end();
}

}  // namespace

std::vector<Finding> checkProgram(const Text& editorText, FileSystem& storeFiles) {
  return withUnstorable(findingsOfPasses(editorText, storeFiles), editorText);
}

}  // namespace wendro
