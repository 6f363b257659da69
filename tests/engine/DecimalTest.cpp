#include "engine/Decimal.h"
#include "engine/ArgumentConversion.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

const QString kMaxText = "79228162514264337593543950335";

} // namespace

TEST(DecimalTest, ReadsAndWritesEveryDigitUpToTheMaximum)
{
    const auto max = Decimal::fromDigits(kMaxText);
    ASSERT_TRUE(max);
    EXPECT_EQ(max.value().value(), Decimal::kMax);
    EXPECT_EQ(max.value().toString(), kMaxText);
    EXPECT_EQ(Decimal().toString(), "0");
    EXPECT_EQ(Decimal::fromDigits(QString("000120")).value().toString(), "120");

    const auto tooLarge = Decimal::fromDigits(QString("79228162514264337593543950336"));
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.error(), "Overflow");
    // Far beyond 128 bits must not wrap round to a small number.
    EXPECT_EQ(Decimal::fromDigits(QString(60, '9')).error(), "Overflow");
    EXPECT_EQ(Decimal::fromDigits(QString("")).error(), "Type mismatch");
    EXPECT_EQ(Decimal::fromDigits(QString("99999999999999999999999999999999x")).error(),
              "Type mismatch");
}

TEST(DecimalTest, ArithmeticReportsLeavingTheRange)
{
    const Decimal max = Decimal::fromValue(Decimal::kMax);
    EXPECT_EQ(max.plus(Decimal(1)).error(), "Overflow");
    EXPECT_EQ(Decimal::fromValue(Decimal::kMax - 1).plus(Decimal(1)).value(), max);
    EXPECT_FALSE(Decimal(3).minus(Decimal(4)));
    EXPECT_EQ(Decimal(3).minus(Decimal(3)).value(), Decimal(0));
    EXPECT_LT(Decimal(2), Decimal(10));
}

TEST(ArgumentConversionTest, DecimalArguments)
{
    struct Case
    {
        const char *text;
        const char *value; // nullptr when the conversion fails
        const char *error;
    };
    const Case cases[] = {
        {"12", "12", ""},
        {" 12 ", "12", ""},
        {"+5", "5", ""},
        {"-3", "0", ""}, // below every start and step that matters
        {"79228162514264337593543950335", "79228162514264337593543950335", ""},
        {"79228162514264337593543950336", nullptr, "Overflow"},
        {"-79228162514264337593543950336", nullptr, "Overflow"},
        {"2.5", nullptr, "Type mismatch"},
        {"1e3", nullptr, "Type mismatch"},
        {"1,000", nullptr, "Type mismatch"},
        {"", nullptr, "Type mismatch"},
        {"-", nullptr, "Type mismatch"},
        {"abc", nullptr, "Type mismatch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = toDecimalArgument(QString(c.text));
        if (c.value) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result.value().toString(), c.value);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error(), c.error);
        }
    }
}

TEST(ArgumentConversionTest, SixteenBitArguments)
{
    struct Case
    {
        const char *text;
        int value;
        const char *error; // empty on success
    };
    const Case cases[] = {
        {"1", 1, ""},
        {" 256 ", 256, ""},
        {"32767", 32767, ""},
        {"-32768", -32768, ""},
        {"-1", -1, ""},
        {"32768", 0, "Overflow"},
        {"-32769", 0, "Overflow"},
        {"99999999999999999999999999999999", 0, "Overflow"},
        {"", 0, "Type mismatch"},
        {"3.0", 0, "Type mismatch"},
        {"x1", 0, "Type mismatch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = toInteger16Argument(QString(c.text));
        if (QString(c.error).isEmpty()) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result.value(), c.value);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error(), c.error);
        }
    }
}
