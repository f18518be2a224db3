// The number conversions: strict and lenient readings and the text forms.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Failure.h"
#include "engine/Numbers.h"

namespace wendro {
namespace {

// Checks the readings of text as numbers and the writing of numbers as text, mostly from tables of
// inputs with expected results. The lenient readers take what they can from the front of the text
// and give 0 when nothing there is a number. The strict readers take the whole text or raise a
// Failure, with number 13 for unusable text. Both integer readers round first and then raise
// number 6 when the result does not fit sixteen bits. A row that fails prints its text and the
// loop goes on to the next.
struct LenientCase {
  const char16_t* text;
  double value;
};

TEST(LenientNumber, ReadsAsFarAsTheTextIsANumber) {
  // Blanks, tabs and line feeds are skipped even between digits, so "1 2" reads as 12 and "1 e 2"
  // as 100, but a blank after & ends the reading with 0. An exponent mark without digits is
  // dropped: "2e+" gives 2. "&O17" is 1*8+7 = 15, while "&o8" gives 0 because 8 is no octal digit.
  const LenientCase cases[] = {
      {u"", 0},         {u"abc", 0},    {u"12", 12},    {u"  12", 12},
      {u"1 2", 12},     {u"1\t2", 12},  {u"1\n2", 12},  {u" - 3", -3},
      {u"+7", 7},       {u"2.5", 2.5},  {u".5", 0.5},   {u"1.2.3", 1.2},
      {u"12abc", 12},   {u"1e3", 1000}, {u"1D3", 1000}, {u"1 e 2", 100},
      {u"2e", 2},       {u"2e+", 2},    {u"5e-1", 0.5}, {u"&H10", 16},
      {u"&hff", 255},   {u"&O17", 15},  {u"&o8", 0},    {u"&H", 0},
      {u"&Hzz", 0},     {u"& H10", 0},  {u"-", 0},      {u"1,5", 1},
      {u" 1024", 1024}, {u"abc5", 0},   {u"0012", 12},  {u"1234567890123", 1234567890123},
  };
  for (const LenientCase& c : cases) {
    EXPECT_DOUBLE_EQ(lenientNumber(c.text), c.value) << toUtf8(c.text);
  }
}

TEST(LenientInteger, RoundsHalvesToEvenAndKeepsSixteenBits) {
  const struct {
    const char16_t* text;
    int value;
  } cases[] = {
      {u"2.5", 2},           {u"3.5", 4},       {u"-2.5", -2},       {u"0.5", 0},
      {u"1.5", 2},           {u"32767", 32767}, {u"-32768", -32768}, {u"32767.4", 32767},
      {u"-32768.5", -32768}, {u"2.51", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(lenientInteger(c.text), c.value) << toUtf8(c.text);
  // "32767.5" fails because the even neighbour of that half is 32768, one past the range, while
  // "-32768.5" above rounds to -32768 and fits.
  for (const char16_t* text : {u"32768", u"-32769", u"32767.5", u"1e10", u"-1e300"}) {
    try {
      lenientInteger(text);
      // Reached only when the call returns; without it a row that raises nothing would pass
      // unnoticed.
      ADD_FAILURE() << "no failure for " << toUtf8(text);
    } catch (const Failure& f) {
      EXPECT_EQ(f.number, 6) << toUtf8(text);
    }
  }
}

TEST(StrictNumber, ReadsOnlyAWholeDecimalNumber) {
  // Whole numbers of up to 15 digits and longer ones, which are read another way, alike.
  const LenientCase good[] = {
      {u"10", 10},
      {u" 10 ", 10},
      {u"-5", -5},
      {u"+5", 5},
      {u"2.5", 2.5},
      {u".5", 0.5},
      {u"5.", 5},
      {u"1e2", 100},
      {u"1D2", 100},
      {u"1E-1", 0.1},
      {u"007", 7},
      {u"  -32768  ", -32768},
      {u"999999999999999", 999999999999999.0},
      {u"1234567890123456", 1234567890123456.0},
      {u"-12345678901234567890", -12345678901234567890.0},
      {u"10.", 10},
      {u"10e0", 10},
  };
  for (const LenientCase& c : good) {
    EXPECT_DOUBLE_EQ(strictNumber(c.text), c.value) << toUtf8(c.text);
  }
  // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so only signbit can show the sign.
  EXPECT_TRUE(std::signbit(strictNumber(u"-0"))) << "minus zero keeps its sign";
  EXPECT_FALSE(std::signbit(strictNumber(u"+0")));
  // Only blanks around the number are allowed, so a tab at either end is refused. The last two
  // rows put the fault behind fifteen or more digits, where the reading for long numbers has to
  // notice it.
  for (const char16_t* text : {u"",
                               u" ",
                               u"abc",
                               u"1 2",
                               u"1a",
                               u"- 5",
                               u"1.2.3",
                               u"&H10",
                               u"1e",
                               u".",
                               u"1\t",
                               u"\t1",
                               u"1,5",
                               u"-",
                               u"+",
                               u"--1",
                               u"1-",
                               u"12 3",
                               u"123456789012345x",
                               u"1234567890123456 7"}) {
    try {
      strictNumber(text);
      ADD_FAILURE() << "no failure for " << toUtf8(text);
    } catch (const Failure& f) {
      EXPECT_EQ(f.number, 13) << toUtf8(text);
    }
  }
}

TEST(StrictInteger, RoundsAndChecksTheRange) {
  EXPECT_EQ(strictInteger(u"2.5"), 2);
  EXPECT_EQ(strictInteger(u"3.5"), 4);
  EXPECT_EQ(strictInteger(u"-32768"), -32768);
  try {
    strictInteger(u"32768");
    ADD_FAILURE();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number, 6);
  }
  try {
    strictInteger(u"abc");
    ADD_FAILURE();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number, 13);
  }
}

TEST(NumberText, ZeroAndPositiveValuesHaveOneLeadingBlank) {
  EXPECT_EQ(numberText(0L), u" 0");
  EXPECT_EQ(numberText(6L), u" 6");
  EXPECT_EQ(numberText(-6L), u"-6");
  EXPECT_EQ(numberText(-32768L), u"-32768");
  EXPECT_EQ(numberText(1024.0), u" 1024");
  EXPECT_EQ(plainNumberText(0L), u"0");
  EXPECT_EQ(plainNumberText(-3L), u"-3");
  EXPECT_EQ(plainNumberText(10.0), u"10");
  EXPECT_EQ(plainNumberText(2.5), u"2.5");
  EXPECT_EQ(plainNumberText(-0.25), u"-0.25");
  // Fifteen significant digits are written. 1e15 would need sixteen, so it takes the exponent
  // form, and minus zero loses the sign that strictNumber keeps.
  EXPECT_EQ(plainNumberText(1.0 / 3.0), u"0.333333333333333");
  EXPECT_EQ(plainNumberText(1e15), u"1E+15");
  EXPECT_EQ(plainNumberText(-0.0), u"0");
}

}  // namespace
}  // namespace wendro
