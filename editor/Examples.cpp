// The example programs that ship with the editor.
#include "editor/Examples.h"

#include <QDir>
#include <QFileInfo>

#include "editor/EditorTexts.h"
#include "editor/ProgramFiles.h"
#include "host/qt/QtText.h"
#include "reference/Markup.h"
#include "reference/Reference.h"

namespace wendro {
namespace {

// The reference's page that lists the examples, one item each: `NAME.prg`：description.
constexpr std::string_view kExamplesPage = "samples";
constexpr TextView kCommentOpen = u"/*";
constexpr TextView kCommentClose = u"*/";
constexpr TextView kTitleEnd = u"：";
// Where the examples may be, from the folder of the editor's program, in the order looked at:
// beside it (a build, a copy of the product), then installed under share/ beside its bin/ or
// its lib/wendro/.
constexpr const char* kExampleFolders[] = {".", "../share/wendro/examples",
                                           "../../share/wendro/examples"};

const QStringList& programPattern() {
  static const QStringList pattern{QStringLiteral("*.prg")};
  return pattern;
}

bool holdsPrograms(const QDir& folder) {
  return !folder.entryList(programPattern(), QDir::Files).isEmpty();
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

TextView trimmed(TextView text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

QString examplesFolder(const QString& programFolder) {
  const QDir own(programFolder);
  for (const char* relative : kExampleFolders) {
    const QString folder = QDir::cleanPath(own.absoluteFilePath(QLatin1String(relative)));
    if (holdsPrograms(QDir(folder))) return folder;
  }
  return QString();
}

Text listedDescription(const QString& fileName) {
  const reference::Entry* page = reference::entryById(kExamplesPage);
  if (!page) return Text();
  const Text wanted = fromQString(fileName);
  for (const reference::Block& block : reference::blocksOf(page->body)) {
    if (block.kind != reference::BlockKind::Item) continue;
    const std::vector<reference::Span> spans = reference::spansOf(block.lines.front());
    if (spans.empty() || spans.front().kind != reference::SpanKind::Code ||
        spans.front().text != wanted) {
      continue;
    }
    // The rest of the item, after the separator that follows the name.
    Text rest;
    for (size_t i = 1; i < spans.size(); ++i) rest += spans[i].text;
    TextView description = trimmed(rest);
    if (description.starts_with(kTitleEnd)) description.remove_prefix(kTitleEnd.size());
    return Text(trimmed(description));
  }
  return Text();
}

Text commentTitle(TextView program) {
  TextView line = program.substr(0, program.find(u'\r'));
  line = trimmed(line);
  if (!line.starts_with(kCommentOpen)) return Text();
  line.remove_prefix(kCommentOpen.size());
  line = line.substr(0, line.find(kCommentClose));
  line = line.substr(0, line.find(kTitleEnd));
  return Text(trimmed(line));
}

std::vector<ExampleProgram> findExamples(const QString& folder) {
  std::vector<ExampleProgram> found;
  if (folder.isEmpty()) return found;
  const QDir dir(folder);
  for (const QFileInfo& file :
       dir.entryInfoList(programPattern(), QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    ExampleProgram example;
    example.fileName = file.fileName();
    example.path = file.absoluteFilePath();
    example.controlName = "Example_" + file.completeBaseName().toStdString();
    example.description = listedDescription(example.fileName);
    if (example.description.empty()) {
      Text reason;
      if (const auto program = ReadProgramFile(example.path.toStdString(), reason)) {
        example.description = commentTitle(program->text);
      }
    }
    found.push_back(std::move(example));
  }
  return found;
}

Text exampleCaption(const ExampleProgram& example) {
  QString caption = example.fileName;
  if (!example.description.empty()) {
    caption += toQString(editor_text::kExampleSeparator) + toQString(example.description);
  }
  // A "&" is shown, never taken for a mnemonic.
  return fromQString(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

}  // namespace wendro
