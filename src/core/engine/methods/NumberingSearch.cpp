#include "engine/methods/NumberingSearch.h"

#include "engine/methods/NumberingLetters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace corvane {

namespace {

using Value = Decimal::Value;

// Values whose characters lie outside a to z (possible only from the command line) are
// stepped one by one; this bounds how far such a search goes.
constexpr int kMaxLetterSteps = 1000000;

QString noNumberText(Decimal value, const NumberingLimits &limits)
{
    return QStringLiteral("No number after %1 with only the digits %2 to %3 was found.")
        .arg(value.toString())
        .arg(limits.minDigit)
        .arg(limits.maxDigit);
}

QString noLetterValueText(const QString &value, const NumberingLimits &limits)
{
    return QStringLiteral("No value after %1 with only the letters %2 to %3 was found.")
        .arg(value, QChar(limits.minLetter), QChar(limits.maxLetter));
}

// At most 30 digits: more than the decimal range, well inside 128 bits.
struct Digits
{
    std::array<int, 32> d{};
    size_t n = 0;

    int &operator[](size_t i) { return d[i]; }
    int operator[](size_t i) const { return d[i]; }
    void fill(size_t from, int digit) { std::fill(d.begin() + from, d.begin() + n, digit); }
};

Digits digitsOf(Value value)
{
    Digits digits;
    do {
        digits.d[digits.n++] = static_cast<int>(value % 10);
        value /= 10;
    } while (value != 0);
    std::reverse(digits.d.begin(), digits.d.begin() + digits.n);
    return digits;
}

Value valueOf(const Digits &digits)
{
    Value value = 0;
    for (size_t i = 0; i < digits.n; ++i)
        value = value * 10 + static_cast<Value>(digits[i]);
    return value;
}

Digits repeated(size_t n, int digit)
{
    Digits digits;
    digits.n = n;
    digits.fill(0, digit);
    return digits;
}

bool numberQualifies(Value value, const NumberingLimits &limits)
{
    if (limits.allDigits())
        return true;
    const Digits digits = digitsOf(value);
    return std::all_of(digits.d.begin(), digits.d.begin() + digits.n,
                       [&](int d) { return d >= limits.minDigit && d <= limits.maxDigit; });
}

// The smallest value >= x whose digits all lie within lo..hi.
std::optional<Value> nextQualifyingNumber(Value x, int lo, int hi)
{
    if (lo > hi)
        return std::nullopt;
    Digits d = digitsOf(x);
    const size_t n = d.n;
    size_t i = 0;
    while (i < n && d[i] >= lo && d[i] <= hi)
        ++i;
    if (i == n)
        return x;
    if (d[i] < lo) {
        d.fill(i, lo);
        return valueOf(d);
    }
    for (size_t j = i; j-- > 0;) {
        if (d[j] < hi) {
            ++d[j];
            d.fill(j + 1, lo);
            return valueOf(d);
        }
    }
    // One digit more; a number cannot lead with 0.
    const int lead = std::max(lo, 1);
    if (lead > hi)
        return std::nullopt;
    Digits longer = repeated(n + 1, lo);
    longer[0] = lead;
    return valueOf(longer);
}

// The largest value <= x whose digits all lie within lo..hi.
std::optional<Value> previousQualifyingNumber(Value x, int lo, int hi)
{
    if (lo > hi)
        return std::nullopt;
    Digits d = digitsOf(x);
    const size_t n = d.n;
    size_t i = 0;
    while (i < n && d[i] >= lo && d[i] <= hi)
        ++i;
    if (i == n)
        return x;
    if (d[i] > hi) {
        d.fill(i, hi);
        return valueOf(d);
    }
    // Here lo >= 1, so lowering a digit never leaves a leading 0.
    for (size_t j = i; j-- > 0;) {
        if (d[j] > lo) {
            --d[j];
            d.fill(j + 1, hi);
            return valueOf(d);
        }
    }
    if (n == 1)
        return std::nullopt;
    return valueOf(repeated(n - 1, hi));
}

Value ceilDiv(Value a, Value b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

constexpr int kMaxPasses = 100000;
constexpr int kPassesBeforeResidueCheck = 64;
constexpr int kLongestEndingChecked = 4;

Value power10(int j)
{
    Value p = 1;
    while (j-- > 0)
        p *= 10;
    return p;
}

// The values v + k*d (and v - k*d) end, modulo 10^j, in a fixed cycle of remainders. When no
// remainder's last j digits (with leading zeros) all lie within lo..hi, no value of 10^j or
// more can qualify. Returns the smallest such j, or 0.
int firstHopelessEnding(Value v, Value d, int lo, int hi)
{
    for (int j = 1; j <= kLongestEndingChecked; ++j) {
        const Value modulus = power10(j);
        const Value stepRest = d % modulus;
        Value r = v % modulus;
        bool hopeless = true;
        for (Value k = 0; k < modulus && hopeless; ++k) {
            Value digits = r;
            bool within = true;
            for (int i = 0; i < j && within; ++i) {
                const int digit = static_cast<int>(digits % 10);
                within = digit >= lo && digit <= hi;
                digits /= 10;
            }
            hopeless = !within;
            r = (r + stepRest) % modulus;
        }
        if (hopeless)
            return j;
    }
    return 0;
}

bool lettersOnly(const QString &value)
{
    return std::all_of(value.begin(), value.end(),
                       [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); });
}

bool lettersQualify(QStringView text, const NumberingLimits &limits)
{
    return limits.lettersWithin(text);
}

// Letter strings in the order the count visits them: shorter first, then alphabetical.
QString successor(QString value)
{
    for (qsizetype i = value.size(); i-- > 0;) {
        if (value[i] != QLatin1Char('z')) {
            value[i] = QChar(char16_t(value[i].unicode() + 1));
            return value;
        }
        value[i] = QLatin1Char('a');
    }
    return QLatin1Char('a') + value;
}

QString predecessor(QString value)
{
    for (qsizetype i = value.size(); i-- > 0;) {
        if (value[i] != QLatin1Char('a')) {
            value[i] = QChar(char16_t(value[i].unicode() - 1));
            return value;
        }
        value[i] = QLatin1Char('z');
    }
    value.remove(0, 1);
    return value;
}

// The first non-empty string, from x on, whose letters all lie within lo..hi (lo <= hi).
QString nextQualifyingLetters(QString x, char16_t lo, char16_t hi)
{
    const qsizetype n = x.size();
    qsizetype i = 0;
    while (i < n && x[i].unicode() >= lo && x[i].unicode() <= hi)
        ++i;
    if (i == n)
        return x;
    if (x[i].unicode() < lo) {
        for (qsizetype k = i; k < n; ++k)
            x[k] = QChar(lo);
        return x;
    }
    for (qsizetype j = i; j-- > 0;) {
        if (x[j].unicode() < hi) {
            x[j] = QChar(char16_t(x[j].unicode() + 1));
            for (qsizetype k = j + 1; k < n; ++k)
                x[k] = QChar(lo);
            return x;
        }
    }
    return QString(n + 1, QChar(lo));
}

// The last string, from x back, whose letters all lie within lo..hi; the empty string
// when none of them does.
QString previousQualifyingLetters(QString x, char16_t lo, char16_t hi)
{
    const qsizetype n = x.size();
    qsizetype i = 0;
    while (i < n && x[i].unicode() >= lo && x[i].unicode() <= hi)
        ++i;
    if (i == n)
        return x;
    if (x[i].unicode() > hi) {
        for (qsizetype k = i; k < n; ++k)
            x[k] = QChar(hi);
        return x;
    }
    for (qsizetype j = i; j-- > 0;) {
        if (x[j].unicode() > lo) {
            x[j] = QChar(char16_t(x[j].unicode() - 1));
            for (qsizetype k = j + 1; k < n; ++k)
                x[k] = QChar(hi);
            return x;
        }
    }
    return QString(n - 1, QChar(hi));
}

Result<QString> stepLetters(const QString &value, qint16 n, bool decrement,
                            const NumberingLimits &limits)
{
    if (!decrement)
        return NextLetterValue(value, n);
    const QString previous = PreviousLetterValue(value, n);
    return Result<QString>::success(previous.isEmpty() ? limits.lowestLetterValue() : previous);
}

// A count by n changes the last letter by n until it passes "z" (or "a"); then the rest of
// the value moves by one and the last letter starts a fixed cycle again: 96+n, 96+2n, ...
// upwards, 123-n, 123-2n, ... downwards. So the next value within the limits is found
// from the rest and the cycle without visiting the values between.
Result<QString> jumpLetters(const QString &value, int n, bool decrement,
                            const NumberingLimits &limits)
{
    const int lo = limits.minLetter;
    const int hi = limits.maxLetter;
    const QString rest = value.chopped(1);
    const int last = value.back().unicode();
    const bool restQualifies = lettersQualify(rest, limits);

    if (!decrement) {
        if (value.size() > kMaxLetterValueLength)
            return Result<QString>::failure(letterValueTooLongText());
        if (restQualifies) {
            int c = last + n;
            if (c < lo)
                c += (lo - c + n - 1) / n * n;
            if (c <= hi)
                return Result<QString>::success(rest + QChar(char16_t(c)));
        }
        int c = 96 + n;
        if (c < lo)
            c += (lo - c + n - 1) / n * n;
        if (c > hi)
            return Result<QString>::failure(noLetterValueText(value, limits));
        const QString result =
            nextQualifyingLetters(successor(rest), char16_t(lo), char16_t(hi)) + QChar(char16_t(c));
        if (result.size() > kMaxLetterValueLength + 1)
            return Result<QString>::failure(letterValueTooLongText());
        return Result<QString>::success(result);
    }

    if (restQualifies) {
        int c = last - n;
        if (c > hi)
            c -= (c - hi + n - 1) / n * n;
        if (c >= lo)
            return Result<QString>::success(rest + QChar(char16_t(c)));
    }
    if (rest.isEmpty())
        return Result<QString>::success(limits.lowestLetterValue());
    int c = 123 - n;
    if (c > hi)
        c -= (c - hi + n - 1) / n * n;
    if (c < lo)
        return Result<QString>::success(limits.lowestLetterValue());
    return Result<QString>::success(
        previousQualifyingLetters(predecessor(rest), char16_t(lo), char16_t(hi)) +
        QChar(char16_t(c)));
}

} // namespace

Result<Decimal> advanceNumeric(Decimal value, Decimal step, bool decrement,
                               const NumberingLimits &limits)
{
    const Value v = value.value();
    const Value d = step.value() > 0 ? step.value() : 1;
    const int lo = limits.minDigit;
    const int hi = limits.maxDigit;
    const Value lowest = static_cast<Value>(lo);

    if (!decrement) {
        if (d > Decimal::kMax - v)
            return Result<Decimal>::failure(overflowText());
        Value x = v + d;
        int hopelessFrom = 0;
        // Each pass moves x to or past the next qualifying value, so few passes are needed
        // unless the step keeps missing the limits; then the last digits tell whether any
        // later value can qualify at all.
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            if (numberQualifies(x, limits))
                return Result<Decimal>::success(Decimal::fromValue(x));
            if (pass == kPassesBeforeResidueCheck)
                hopelessFrom = firstHopelessEnding(v, d, lo, hi);
            // Every later value is larger still.
            if (hopelessFrom > 0 && x >= power10(hopelessFrom))
                return Result<Decimal>::failure(noNumberText(value, limits));
            const auto target = nextQualifyingNumber(x, lo, hi);
            if (!target)
                return Result<Decimal>::failure(noNumberText(value, limits));
            if (*target > Decimal::kMax)
                return Result<Decimal>::failure(overflowText());
            const Value k = ceilDiv(*target - v, d);
            if (k > (Decimal::kMax - v) / d)
                return Result<Decimal>::failure(overflowText());
            x = v + k * d;
        }
        return Result<Decimal>::failure(noNumberText(value, limits));
    }

    Value x = v >= d ? v - d : 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (x <= lowest) {
            if (numberQualifies(lowest, limits))
                return Result<Decimal>::success(Decimal::fromValue(lowest));
            return Result<Decimal>::failure(noNumberText(value, limits));
        }
        if (numberQualifies(x, limits))
            return Result<Decimal>::success(Decimal::fromValue(x));
        if (pass == kPassesBeforeResidueCheck) {
            // No value of 10^j or more qualifies: go straight below it.
            const int j = firstHopelessEnding(v, d, lo, hi);
            if (j > 0 && x >= power10(j)) {
                const Value k = ceilDiv(v - (power10(j) - 1), d);
                x = k <= v / d ? v - k * d : 0;
                continue;
            }
        }
        const auto target = previousQualifyingNumber(x, lo, hi);
        if (!target || *target <= lowest) {
            x = lowest;
            continue;
        }
        const Value k = ceilDiv(v - *target, d);
        x = k <= v / d ? v - k * d : 0;
    }
    return Result<Decimal>::failure(noNumberText(value, limits));
}

Result<QString> advanceAlphabetic(const QString &value, qint16 step, bool decrement,
                                  const NumberingLimits &limits)
{
    const qint16 n = step > 0 ? step : qint16(1);
    if (limits.allLetters())
        return stepLetters(value, n, decrement, limits);
    if (limits.minLetter > limits.maxLetter)
        return Result<QString>::failure(noLetterValueText(value, limits));
    if (!value.isEmpty() && lettersOnly(value))
        return jumpLetters(value, n, decrement, limits);

    QString current = value;
    for (int i = 0; i < kMaxLetterSteps; ++i) {
        auto next = stepLetters(current, n, decrement, limits);
        if (!next || lettersQualify(next.value(), limits))
            return next;
        current = next.value();
    }
    return Result<QString>::failure(noLetterValueText(value, limits));
}

} // namespace corvane
