// Message and input boxes on the terminal.
#include "host/terminal/TerminalDialogs.h"

#include <cctype>
#include <string>

#include "host/terminal/TerminalInput.h"

namespace wendro {
namespace {

// The cast to unsigned char is needed because std::tolower must not be given a negative value,
// which a byte above 127 in UTF-8 text can be as a plain char.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct Choice {
  const char* word;
  const char* letter;
  Answer answer;
};

constexpr Choice kChoices[] = {
    {"yes", "y", Answer::Yes},
    {"no", "n", Answer::No},
    {"cancel", "c", Answer::Cancel},
};

}  // namespace

void TerminalDialogs::print(const Text& title, const Text& text) {
  // A lone CR breaks the lines of a message.
  Text shown = text;
  for (char16_t& c : shown) {
    if (c == u'\r') c = u'\n';
  }
  std::fprintf(m_output, "[%s]\n%s\n", toUtf8(title).c_str(), toUtf8(shown).c_str());
}

std::optional<std::string> TerminalDialogs::readLine() {
  // The prompt may end without a line end, so buffered output could stay unseen while the read
  // waits.
  std::fflush(m_output);
  return readInputLine(m_input);
}

Answer TerminalDialogs::messageBox(const Text& text, const Text& title, Buttons buttons, Icon,
                                   Answer defaultButton) {
  print(title, text);
  if (buttons == Buttons::Ok) {
    // No read follows here to flush the output, so the box does it itself.
    std::fflush(m_output);
    return Answer::Ok;
  }
  const bool cancel = buttons == Buttons::YesNoCancel;
  for (;;) {
    std::fprintf(m_output, cancel ? "(y/n/c) " : "(y/n) ");
    const std::optional<std::string> line = readLine();
    // Testing for the end of input before any matching also ends the loop, which would otherwise
    // ask for ever.
    if (!line || line->empty()) return defaultButton;
    const std::string word = lower(*line);
    for (const Choice& choice : kChoices) {
      // A box without Cancel treats "c" like an unknown word and asks again.
      if ((word == choice.word || word == choice.letter) &&
          (cancel || choice.answer != Answer::Cancel)) {
        return choice.answer;
      }
    }
  }
}

std::optional<Text> TerminalDialogs::inputBox(const Text& prompt, const Text& title, const Text&) {
  print(title, prompt);
  const std::optional<std::string> line = readLine();
  // An empty line comes back as an empty text, not as the default text.
  if (!line) return std::nullopt;
  return fromUtf8(*line);
}

}  // namespace wendro
