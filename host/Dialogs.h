// The message and input boxes.
#pragma once

#include <optional>

#include "core/Text.h"

namespace wendro {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Exclamation, Critical };
enum class Answer { Ok, Yes, No, Cancel };

// Modal boxes; other windows' events are processed while one is open. A run that pauses
// before a statement waits for the user as a box does, and is told here as its boxes are.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows [text] (CR breaks lines) and returns the button chosen.
  virtual Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                            Answer defaultButton) = 0;
  // Returns the text typed, or nothing for Cancel.
  virtual std::optional<Text> inputBox(const Text& prompt, const Text& title,
                                       const Text& defaultText) = 0;
  // A run pauses before the statement of line [line] of the program file; [changed] holds the
  // letters of the variables changed since its previous pause. Nothing is shown here.
  virtual void notePause(int line, const Text& changed) {
    (void)line;
    (void)changed;
  }
};

// Boxes that hand every call on to target(): a part that changes some calls overrides only
// those.
class ForwardingDialogs : public Dialogs {
 public:
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override {
    return target().messageBox(text, title, buttons, icon, defaultButton);
  }
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override {
    return target().inputBox(prompt, title, defaultText);
  }
  void notePause(int line, const Text& changed) override { target().notePause(line, changed); }

 protected:
  // The boxes the calls go to, asked for at each call.
  virtual Dialogs& target() = 0;
};

}  // namespace wendro
