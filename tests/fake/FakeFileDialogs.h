// Open, save and font dialogs answered from a script, and a recording executable builder.
#pragma once

#include <deque>
#include <vector>

#include "editor/ExecutableBuilder.h"
#include "host/FileDialogs.h"

namespace wendro::testing {

struct FileDialogRequest {
  FileDialogKind kind;
  Text filter;
  int selected;
};

class FakeFileDialogs : public FileDialogs {
 public:
  std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) override {
    requests.push_back({kind, filter, selected});
    if (answers.empty()) return std::nullopt;
    std::optional<Text> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<FontChoice> chooseFont(const FontChoice& shown) override {
    shownFonts.push_back(shown);
    return font;
  }

  std::vector<FileDialogRequest> requests;
  std::deque<std::optional<Text>> answers;  // Cancel when empty
  std::optional<FontChoice> font;           // the font chosen; Cancel when empty
  std::vector<FontChoice> shownFonts;       // the font each font dialog opened on
};

struct BuildRequest {
  Text currentPath;
  Text editorText;
};

class RecordingBuilder : public ExecutableBuilder {
 public:
  bool build(const Text& currentPath, const Text& editorText) override {
    builds.push_back({currentPath, editorText});
    return true;
  }
  std::vector<BuildRequest> builds;
};

}  // namespace wendro::testing
