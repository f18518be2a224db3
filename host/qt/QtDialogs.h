// Message and input boxes on Qt Widgets.
#pragma once

#include <QString>

#include "host/Dialogs.h"

namespace wendro {

class QtDialogs : public Dialogs {
 public:
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override;
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override;
};

// [text] with its CR, CR LF and LF line breaks as Qt's line breaks.
QString withLineBreaks(const Text& text);

}  // namespace wendro
