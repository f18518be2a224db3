// The message and input boxes.
#pragma once

#include <optional>

#include "core/Text.h"

namespace wendro {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Exclamation, Critical };
enum class Answer { Ok, Yes, No, Cancel };

// Modal boxes; other windows' events are processed while one is open.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows [text] (CR breaks lines) and returns the button chosen.
  virtual Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                            Answer defaultButton) = 0;
  // Returns the text typed, or nothing for Cancel.
  virtual std::optional<Text> inputBox(const Text& prompt, const Text& title,
                                       const Text& defaultText) = 0;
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

 protected:
  // The boxes the calls go to, asked for at each call.
  virtual Dialogs& target() = 0;
};

}  // namespace wendro
