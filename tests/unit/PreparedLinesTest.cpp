// Prepared lines: their kinds, what is worked out of their statements before they run, and the
// variables' kept numbers.
#include <gtest/gtest.h>

#include "core/Failure.h"
#include "engine/PreparedLine.h"
#include "standalone/RuntimePolicy.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

// Checks what can be worked out of a line before it runs, and that running the prepared form gives
// the same results as reading the expanded text. The first tests call prepareLine directly for
// kinds and keyword readings. PreparedStatementTest goes through an engine and inspects the
// statement left in a shared line, while StatusWindowTest runs whole programs and compares the
// line number and variables recorded at each refresh. The last tests take Variable alone, which
// must answer as number and as text alike, whichever of the two it was given.
TEST(PreparedLine, KindsByWhatTheLineExpands) {
  // 20000 plain characters and 16000 two-character references make 52000 characters, so the line
  // is already long before a value replaces any reference.
  const Text manyReferences = Text(20000, u'x') + [] {
    Text references;
    for (int i = 0; i < 16000; ++i) references += u"$a";
    return references;
  }();
  const struct {
    Text line;
    LineKind once;
    LineKind repeated;
  } cases[] = {
      {u"", LineKind::Empty, LineKind::Empty},
      {u"a+1", LineKind::Fixed, LineKind::Fixed},
      {u"$A+1", LineKind::Fixed, LineKind::Fixed},
      {u"a+$", LineKind::Fixed, LineKind::Fixed},
      {u"if/($a>100)", LineKind::Expanded, LineKind::References},
      {u"a%r", LineKind::Expanded, LineKind::Expanded},
      {u"$$a", LineKind::Expanded, LineKind::Expanded},
      // Its values could make it pass the bound of every expansion.
      {manyReferences, LineKind::Expanded, LineKind::Expanded},
  };
  for (const auto& c : cases) {
    PreparedLine line;
    // One PreparedLine serves all three preparations, so each call must replace the kind the
    // previous one left behind.
    prepareLine(c.line, firstKeywordAnywhere(), true, Preparation::Once, line);
    EXPECT_EQ(line.kind, c.once) << toUtf8(c.line.substr(0, 20));
    prepareLine(c.line, firstKeywordAnywhere(), true, Preparation::Repeated, line);
    EXPECT_EQ(line.kind, c.repeated) << toUtf8(c.line.substr(0, 20));
    // With false as the third argument even the empty line and a+1 come out as Expanded, so the
    // other two kinds depend on that argument as well as on the text.
    prepareLine(c.line, firstKeywordAnywhere(), false, Preparation::Repeated, line);
    EXPECT_EQ(line.kind, LineKind::Expanded) << toUtf8(c.line.substr(0, 20));
  }
}

// A reference to a negative number brings a minus sign into the line, and with it the
// subtraction, wherever no earlier statement of the table stands.
TEST(PreparedLine, ReadingsForNumbersAndNegativeNumbers) {
  // The plain column is the keyword when the value brings no sign, the negative column when it
  // does. With b holding -5, a*$b becomes a*-5 and the minus sign is found before the
  // multiplication. In a+$b the addition stands earlier in the table, so both readings agree.
  const struct {
    const char16_t* line;
    Keyword plain;
    Keyword negative;
    std::uint8_t markers;
  } cases[] = {
      {u"x$a", Keyword::Assign, Keyword::Assign, 0},
      {u"a*$b", Keyword::Multiply, Keyword::Subtract, 0},
      {u"a+$b", Keyword::Add, Keyword::Add, 0},
      {u"if/($a>1)/endif", Keyword::If, Keyword::If, kMarkEndif},
  };
  for (const auto& c : cases) {
    PreparedLine line;
    // Only the row starting with x gets the equals sign appended, so what is prepared there is
    // x$a=, an assignment under both readings.
    prepareLine(Text(c.line) + (c.line[0] == u'x' ? u"=" : u""), firstKeywordAnywhere(), true,
                Preparation::Repeated, line);
    EXPECT_EQ(line.reading.keyword, static_cast<int>(c.plain)) << toUtf8(c.line);
    EXPECT_EQ(line.negativeReading.keyword, static_cast<int>(c.negative)) << toUtf8(c.line);
    EXPECT_EQ(line.reading.markers, c.markers) << toUtf8(c.line);
  }
  PreparedLine line;
  // A lone reference has no keyword, which reads as -1. A value such as -5 turns the whole line
  // into a subtraction, so the two readings must be kept apart.
  prepareLine(u"$a", firstKeywordAnywhere(), true, Preparation::Repeated, line);
  EXPECT_EQ(line.reading.keyword, -1);
  EXPECT_EQ(line.negativeReading.keyword, static_cast<int>(Keyword::Subtract));
}

class PreparedStatementTest : public EngineTest {
 protected:
  // Leaves the prepared result in the shared line, overwriting the last one. A statement alone is
  // not enough for true: the reading must also point to an operation.
  bool hasOperation(const Text& source, Preparation preparation = Preparation::Repeated) {
    engine.prepare(source, preparation, line);
    return line.statement && line.reading.operation != nullptr;
  }
  // Asks the statement's own flag and not the reading's operation. The statement is tested first
  // because it may be absent and is then dereferenced.
  bool hasCondition(const Text& source) {
    engine.prepare(source, Preparation::Repeated, line);
    return line.statement && line.statement->hasCondition;
  }
  PreparedLine line;
};

TEST_F(PreparedStatementTest, WhichStatementsArePreparedAsOperations) {
  const struct {
    const char16_t* line;
    bool prepared;
  } cases[] = {
      {u"a+1", true},
      {u"A+1", true},
      {u"b-1", true},
      {u"c*3", true},
      {u"d/2", true},
      {u"c=1", true},
      {u"e=some text", true},
      {u"a b=5", true},
      {u"b=$i", true},
      {u"d=x$a y", true},
      {u"a+$b", true},
      {u"if/($a>100)", true},
      {u"if/(abc=abc)", true},
      // The text path: a variable named by a value or not a letter, an operand that mixes text
      // and a reference, a constant outside 16 bits, a statement not of this kind.
      {u"$a+1", false},
      {u"x$a+1", false},
      {u"ab=5", false},
      {u"A=5", false},
      {u"+1", false},
      {u"a+$b$c", false},
      {u"a+1$b", false},
      {u"a+40000", false},
      {u"a*-2", false},
      {u"d=x$a\x12"
       u"2",
       false},
      {u"if/($a5>1)", false},
      {u"if/(abc)", false},
      {u"msg(a,b)", false},
      {u"/elseall", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hasOperation(c.line), c.prepared) << toUtf8(c.line);
    // The same lines prepared for a single run must have no operation, even those marked true
    // above.
    EXPECT_FALSE(hasOperation(c.line, Preparation::Once)) << toUtf8(c.line);
  }
  EXPECT_TRUE(hasCondition(u"/elseif($a<$b)"));
  // Without the closing bracket the condition is not prepared, though the operator and both
  // operands are there.
  EXPECT_FALSE(hasCondition(u"/elseif($a<$b"));
}

TEST_F(PreparedStatementTest, TheStandaloneRuntimesFormsArePreparedToo) {
  PlainFrontend plain;
  // Shares the fixture's fake host but has its own frontend and policy, and the policy changes the
  // answer: ab=5 has no operation in the fixture's engine, yet here it is prepared for slot 2, the
  // letter b. The text from the semicolon on stays out of the operand, so the reference in a+2;$b
  // does not prevent the integer 2.
  Engine runtime(fake.host, plain, runtimePolicy(editorReporter()));
  runtime.prepare(u"ab=5;x", Preparation::Repeated, line);
  ASSERT_TRUE(line.statement);
  EXPECT_EQ(line.statement->operation.slot, 2);
  EXPECT_EQ(line.statement->operation.operand.text, u"5");
  runtime.prepare(u"a+2;$b", Preparation::Repeated, line);
  ASSERT_TRUE(line.statement);
  EXPECT_EQ(line.statement->operation.operand.integer, 2);
}

// The status window is refreshed before every dispatched statement, skipped ones and those
// that run through their prepared operations included, and shows the texts of kept numbers.
class StatusFrontend : public CapturingFrontend {
 public:
  void refreshStatus() override {
    const RunState& s = engine->state();
    refreshes.push_back(ascii(std::to_string(s.LineNo)) + u":" + s.Variables[1].text() + u"|" +
                        s.Variables[9].text());
  }
  std::vector<Text> refreshes;
};

class StatusWindowTest : public ::testing::Test {
 protected:
  StatusWindowTest() {
    frontend.engine = &engine;
    engine.setRunOptions({.statusWindow = true});
  }
  FakeHost fake;
  StatusFrontend frontend;
  // Declared last because it is built from the host and the frontend. The constructor body then
  // links the frontend back to it.
  Engine engine = makeEngine(fake.host, frontend);
};

TEST_F(StatusWindowTest, RefreshedBeforeEveryStatementWithTheValuesAsTexts) {
  // Outside the loop the number is one past the statement's line; inside it stays at 8. Each pass
  // records four entries: a+1, the if, the skipped a+1 and /endif. On the first pass a shows 5
  // once and then " 6" three times; /back adds no entry.
  engine.StartRun(u"a=5\r\ngo/(i=1,2,1)\r\na+1\r\nif/(1=2)\r\na+1\r\n/endif\r\n/back\r\n");
  EXPECT_EQ(frontend.refreshes,
            (std::vector<Text>{u"2:|", u"3:5|", u"8:5|1", u"8: 6|1", u"8: 6|1", u"8: 6|1",
                               u"8: 6|2", u"8: 7|2", u"8: 7|2", u"8: 7|2"}));
}

// The option can change only while the run waits for a box: the statements after it see it.
TEST_F(StatusWindowTest, SwitchedOnWhileABoxIsOpen) {
  // Undoes the option the fixture's constructor switched on, so the first loop and /bp leave no
  // entry. That loop brings a to 2; the first entry is for the second go, then one for each a+1.
  engine.setRunOptions({});
  fake.dialogs.whileOpen = [this] { engine.setRunOptions({.statusWindow = true}); };
  fake.dialogs.answers = {Answer::No};
  engine.StartRun(u"go/(i=1,2,1)\r\na+1\r\n/back\r\n/bp\r\ngo/(i=1,2,1)\r\na+1\r\n/back\r\n");
  EXPECT_EQ(frontend.refreshes, (std::vector<Text>{u"6: 2|2", u"8: 2|1", u"8: 3|2"}));
}

TEST_F(PreparedStatementTest, ElseifOverAValueThatHoldsItsOperatorIsReadAsText) {
  // a holds 0=0: the condition reads as 0 compared with 0<1 for equality.
  run(u"a=0=0\r\ngo/(i=1,1,1)\r\nif/(1=2)\r\n/elseif($a<1)\r\nmsg(taken,t)\r\n/endif\r\n"
      u"msg(after,t)\r\n/back\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"after"}));
}

TEST(Variable, KeptNumbersReadAsTheirTexts) {
  const struct {
    std::int16_t number;
    NumberForm form;
    const char16_t* text;
  } cases[] = {
      {0, NumberForm::NumberText, u" 0"},         {0, NumberForm::PlainNumberText, u"0"},
      {32767, NumberForm::NumberText, u" 32767"}, {-32768, NumberForm::NumberText, u"-32768"},
      {-1, NumberForm::PlainNumberText, u"-1"},   {12, NumberForm::PlainNumberText, u"12"},
  };
  for (const auto& c : cases) {
    Variable variable;
    // Gives the variable a text first, so that setNumber has something to replace.
    variable = u"before";
    variable.setNumber(c.number, c.form);
    EXPECT_FALSE(variable.empty());
    EXPECT_EQ(variable.lenientInteger(), c.number);
    EXPECT_EQ(variable.text(), c.text);
    EXPECT_EQ(variable.size(), Text(c.text).size());
    Variable copy;
    // The copy must keep the number itself and not only its text. Zero counts as Number, not as
    // NegativeNumber.
    copy.assignFrom(variable);
    EXPECT_TRUE(copy.keepsNumber());
    EXPECT_EQ(copy.text(), c.text);
    EXPECT_EQ(copy.shape(), c.number < 0 ? ValueShape::NegativeNumber : ValueShape::Number);
  }
}

TEST(Variable, TextsAreReadLenientlyAndAgainAfterEachAssignment) {
  // Number and shape are separate answers: 1e3 reads as 1000 and 4-3 as 4, yet both have the shape
  // Other. Blanks are skipped, so "1 2" reads as 12.
  const struct {
    const char16_t* text;
    double number;
    ValueShape shape;
  } cases[] = {
      {u"", 0, ValueShape::Other},       {u" 5", 5, ValueShape::Number},
      {u"5 ", 5, ValueShape::Number},    {u"1 2", 12, ValueShape::Number},
      {u"2.5", 2.5, ValueShape::Number}, {u"-2.5", -2.5, ValueShape::NegativeNumber},
      {u"-", 0, ValueShape::Other},      {u"--1", 0, ValueShape::Other},
      {u"1e3", 1000, ValueShape::Other}, {u"&H10", 16, ValueShape::Other},
      {u"abc", 0, ValueShape::Other},    {u" ", 0, ValueShape::Number},
      {u"4-3", 4, ValueShape::Other},    {u"99999", 99999, ValueShape::Number},
  };
  Variable variable;
  for (const auto& c : cases) {
    variable = c.text;
    EXPECT_FALSE(variable.keepsNumber());
    EXPECT_EQ(variable.lenientNumber(), c.number) << toUtf8(c.text);
    EXPECT_EQ(variable.shape(), c.shape) << toUtf8(c.text);
    EXPECT_EQ(variable.text(), c.text);
  }
  // One digit more than kShortValue is enough to make the shape Other, although the text is all
  // digits.
  variable = Text(kShortValue + 1, u'1');
  EXPECT_EQ(variable.shape(), ValueShape::Other);
  // 40000 is above 32767, so the 16-bit reading throws, while lenientNumber accepts even 99999.
  variable = u"40000";
  EXPECT_THROW(variable.lenientInteger(), Failure);
  variable.setNumber(7, NumberForm::NumberText);
  // The new text equals the kept number's text, but assigning a text must still end the keeping.
  variable = u" 7";
  EXPECT_FALSE(variable.keepsNumber());
  variable.clear();
  EXPECT_TRUE(variable.empty());
  EXPECT_EQ(variable.lenientNumber(), 0);
}

}  // namespace
}  // namespace wendro::testing
