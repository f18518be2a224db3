// One variable of a program: a text, which a statement that computes a number keeps as that
// number until something reads the text.
#pragma once

#include <cstdint>

#include "core/Text.h"

namespace wendro {

// What a variable's text is made of, as prepared lines need to know it: a value of digits,
// blanks and points can bring no keyword, marker or separator into a line, and a minus sign
// before them only the minus.
enum class ValueShape : std::uint8_t {
  Number,          // a short text of digits, blanks and points
  NegativeNumber,  // a minus sign, then a short text of digits, blanks and points
  Other,           // anything else, the empty text included
};

// The longest value of shape Number or NegativeNumber: a line can then grow only a little
// as its references are replaced.
inline constexpr size_t kShortValue = 64;

// The ways a number's text is written.
enum class NumberForm : std::uint8_t {
  NumberText,       // one leading blank for zero and positive values, "-" otherwise
  PlainNumberText,  // no blank; "-" for negative values
};

class Variable {
 public:
  // The text. A number kept without its text has it written now.
  const Text& text() const {
    if (!m_written) writeText();
    return m_text;
  }
  // Reads as its text wherever a text is read.
  operator const Text&() const { return text(); }

  bool empty() const { return m_written && m_text.empty(); }
  size_t size() const { return text().size(); }

  void assign(TextView text);
  // True when the variable holds [text] as assigned, so that assigning it changes nothing.
  bool holdsText(TextView text) const {
    return m_written && !m_numberKept && TextView(m_text) == text;
  }
  // Assigns [text] where the variable has the room for it, which it keeps from the longest
  // text it has held; false, changing nothing, where it has not: only an assignment that needs
  // more room can fail.
  bool assignInPlace(TextView text) {
    if (text.size() > m_text.capacity()) return false;
    assign(text);
    return true;
  }
  Variable& operator=(TextView text) {
    assign(text);
    return *this;
  }
  void clear() {
    m_text.clear();
    m_written = true;
    m_numberKept = false;
    m_read = false;
  }

  // Stores [value] written in [form]; the text is written when it is first read.
  void setNumber(std::int16_t value, NumberForm form) {
    m_number = value;
    m_form = form;
    m_numberKept = true;
    m_written = false;
  }

  // Takes the value of [other], a number kept as a number.
  void assignFrom(const Variable& other);

  // True while the variable keeps a number, which number() gives.
  bool keepsNumber() const { return m_numberKept; }
  std::int16_t number() const { return m_number; }
  // The form the kept number is written in.
  NumberForm form() const { return m_form; }

  // The text's lenient number, and its lenient integer (6 when that is outside 16 bits).
  double lenientNumber() const { return m_numberKept ? m_number : textReading(); }
  std::int16_t lenientInteger() const { return m_numberKept ? m_number : textInteger(); }

  ValueShape shape() const {
    if (m_numberKept) return m_number < 0 ? ValueShape::NegativeNumber : ValueShape::Number;
    return textShape();
  }

  friend bool operator==(const Variable& variable, TextView text) {
    return TextView(variable.text()) == text;
  }

 private:
  void writeText() const;
  // The lenient number, the lenient integer and the shape of a text assigned as a text.
  double textReading() const;
  std::int16_t textInteger() const;
  ValueShape textShape() const;
  void readText() const;

  mutable Text m_text;
  // The lenient reading of a text that was assigned as a text, made when first asked for.
  mutable double m_reading = 0;
  std::int16_t m_number = 0;  // the number, when kept
  NumberForm m_form = NumberForm::NumberText;
  bool m_numberKept = false;      // m_number is the value; m_text is written from it
  mutable bool m_written = true;  // m_text holds the text
  mutable bool m_read = false;    // m_reading and m_shape are made
  mutable ValueShape m_shape = ValueShape::Other;
};

}  // namespace wendro
