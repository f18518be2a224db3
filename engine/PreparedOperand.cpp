// Operands of statements prepared before they run.
#include "engine/PreparedOperand.h"

#include "core/Failure.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"

namespace wendro {

bool holdsNoReference(TextView line, size_t from, size_t to) {
  // A reference that starts just before [from] ends inside it.
  const size_t first = from == 0 ? 0 : from - 1;
  // A "$" at to - 1 counts too when its letter stands at [to], because isReference looks at the
  // whole line.
  for (size_t at = first; at < to; ++at) {
    if (isReference(line, at)) return false;
  }
  return true;
}

bool writtenAs(const PreparedOperand& operand, NumberForm form) {
  // A variable's text is known only as the line runs, so a slot is refused.
  if (operand.slot != 0 || !operand.hasInteger) return false;
  Text written;
  if (form == NumberForm::NumberText) {
    assignNumberText(written, operand.integer);
  } else {
    assignPlainNumberText(written, operand.integer);
  }
  return written == operand.text;
}

bool prepareOperand(TextView line, size_t from, size_t to, PreparedOperand& operand) {
  operand = PreparedOperand();
  if (to == from + 2 && isReference(line, from)) {
    // "$c" gives 3; slot 0 stays free to mean a constant. A longer range such as "$c1" is refused
    // below.
    operand.slot = line[from + 1] - u'a' + 1;
    return true;
  }
  if (!holdsNoReference(line, from, to)) return false;
  operand.text.assign(line.substr(from, to - from));
  Unescape(operand.text);
  operand.number = lenientNumber(operand.text);
  // A constant without a 16-bit integer is still prepared: the Failure ends here, and hasInteger
  // tells the caller.
  try {
    operand.integer = lenientInteger(operand.text);
    operand.hasInteger = true;
  } catch (const Failure&) {
    operand.hasInteger = false;
  }
  return true;
}

}  // namespace wendro
