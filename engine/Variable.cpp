// One variable of a program, with the number it may keep beside its text.
#include "engine/Variable.h"

#include "engine/Numbers.h"

namespace wendro {
namespace {

// Keeps a variable's value as text or as a number and derives the other form only when asked.
// Assigning new text drops a kept number and marks the cached reading stale, while a kept number
// is written out in its form when its text is first needed. The reading and the shape are made
// together, once per assigned text.
bool isNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u' ' || c == u'.'; }

ValueShape shapeOf(TextView text) {
  if (text.empty() || text.size() > kShortValue) return ValueShape::Other;
  const bool negative = text[0] == u'-';
  const size_t first = negative ? 1 : 0;
  // A lone "-" is Other, while "-12" is NegativeNumber and "1 2" is Number, since blanks and
  // points may stand anywhere.
  if (first == text.size()) return ValueShape::Other;
  for (size_t i = first; i < text.size(); ++i) {
    if (!isNumberCharacter(text[i])) return ValueShape::Other;
  }
  return negative ? ValueShape::NegativeNumber : ValueShape::Number;
}

}  // namespace

void Variable::assign(TextView text) {
  // A loop assigns the same text pass after pass; it and its reading stay.
  if (holdsText(text)) return;
  m_text.assign(text);
  m_written = true;
  m_numberKept = false;
  m_read = false;
}

void Variable::assignFrom(const Variable& other) {
  if (&other == this) return;
  if (other.m_numberKept) {
    setNumber(other.m_number, other.m_form);
    return;
  }
  assign(other.m_text);
  // Copied after assign, which clears m_read; when [other] has not been read yet, this text is
  // parsed on first use.
  m_read = other.m_read;
  m_reading = other.m_reading;
  m_shape = other.m_shape;
}

double Variable::textReading() const {
  readText();
  return m_reading;
}

std::int16_t Variable::textInteger() const {
  readText();
  return roundToInteger(m_reading);
}

ValueShape Variable::textShape() const {
  readText();
  return m_shape;
}

void Variable::writeText() const {
  if (m_form == NumberForm::NumberText) {
    assignNumberText(m_text, m_number);
  } else {
    assignPlainNumberText(m_text, m_number);
  }
  m_written = true;
}

void Variable::readText() const {
  if (m_read) return;
  m_reading = wendro::lenientNumber(m_text);
  m_shape = shapeOf(m_text);
  m_read = true;
}

}  // namespace wendro
