// The editor's common dialogs: choosing a file to open or save under, and a font.
#pragma once

#include <optional>

#include "core/Text.h"
#include "host/WindowTypes.h"

namespace wendro {

enum class FileDialogKind { Open, Save };

// What the font dialog gives: name, size, effects, and the text colour where the dialog offers
// one.
struct FontChoice {
  Text name;
  double points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::optional<Rgb> colour;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Asks for a file to open or to save under. [filter] is a list of "name|pattern|" pairs;
  // [selected] is the 1-based pair shown first. The full path chosen, or nothing for Cancel.
  virtual std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) = 0;
  // Asks for a font, the dialog opening on [shown]; nothing for Cancel.
  virtual std::optional<FontChoice> chooseFont(const FontChoice& shown) = 0;
};

// File dialogs that hand every call on to target(): a part that changes some calls overrides
// only those.
class ForwardingFileDialogs : public FileDialogs {
 public:
  std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) override {
    return target().chooseFile(kind, filter, selected);
  }
  std::optional<FontChoice> chooseFont(const FontChoice& shown) override {
    return target().chooseFont(shown);
  }

 protected:
  // The dialogs the calls go to, asked for at each call.
  virtual FileDialogs& target() = 0;
};

}  // namespace wendro
