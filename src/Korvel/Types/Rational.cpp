/*
 * Does exact arithmetic on fractions of 64-bit integers, kept in lowest terms with the sign on the
 * numerator. The operators hand their operands to add or multiply, which compute in 128 bits,
 * cancel common factors and throw if the result does not fit. A zero denominator may be stored;
 * such a value can be compared with finite ones but not truncated or rounded. Text in both
 * character types goes through one parse template.
 */
#include <Korvel/Types/Rational.h>

#include <Quarn/Utilities/StringHelperExtension.h>

#include <climits>
#include <utility>

namespace Korvel::Types {

using namespace Quarn::Utilities::StringHelper;

namespace {

/// Holds the sum of two products of 64-bit integers, so that only final results can overflow.
using Wide = __int128;

// Euclid's algorithm, with a result that is not negative. It is zero just when both arguments are
// zero, which divide then turns into an exception.
Wide gcd(Wide a, Wide b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a < 0 ? -a : a;
}

Wide divide(Wide dividend, Wide divisor)
{
    if (divisor == 0)
        KORVEL_THROW(InvalidValue, L"Rational arithmetic cannot divide by zero.");
    return dividend / divisor;
}

long long narrow(Wide value)
{
    if (value < LLONG_MIN || value > LLONG_MAX)
        KORVEL_THROW(InvalidValue, L"The result of Rational arithmetic does not fit into 64 bits.");
    return static_cast<long long>(value);
}

// Uses the least common denominator. For 1/6 + 1/3, common is 3, leftShare is 2 and the sum is 1 *
// 1 + 1 * 2 = 3 over 6; dividing both by 3 gives 1/2. Two zero denominators make common zero and
// throw.
Rational add(const Rational& left, Wide numerator, Wide denominator)
{
    const Wide common = gcd(left.denominator(), denominator);
    const Wide leftShare = divide(left.denominator(), common);
    const Wide sum = left.numerator() * (denominator / common) + numerator * leftShare;
    const Wide divisor = gcd(sum, leftShare * denominator);
    return {narrow(divide(sum, divisor)), narrow(leftShare * denominator / divisor)};
}

// Cancels crosswise before multiplying: 2/3 * 9/4 has first = 2 and second = 3, which leaves 1 * 3
// over 1 * 2.
Rational multiply(const Rational& left, Wide numerator, Wide denominator)
{
    const Wide first = gcd(left.numerator(), denominator);
    const Wide second = gcd(numerator, left.denominator());
    const Wide above = divide(left.numerator(), first) * divide(numerator, second);
    // Plain division is enough here, because the line above has already thrown if first or second
    // is zero.
    const Wide below = (left.denominator() / second) * (denominator / first);
    // Division passes the right numerator as a denominator, so below can be negative. The signs
    // are flipped in 128 bits, before narrowing, where negation cannot overflow.
    return below < 0 ? Rational(narrow(-above), narrow(-below)) : Rational(narrow(above), narrow(below));
}

int signOf(const Rational& value) { return (value.numerator() > 0) - (value.numerator() < 0); }

template <typename CharT>
Rational parse(const CharT* characters, std::size_t length)
{
    KORVEL_ENFORCE(InvalidValue, characters && length > 0 && *characters != 0, "str != nullptr && *str != 0",
                   L"Cannot create Rational from an empty string.");
    std::basic_string_view text(characters, length);
    // The text ends at the first zero character, even if the given length goes further.
    text = text.substr(0, text.find(CharT()));

    // The last element ends the set for find_first_of and is not a separator itself.
    constexpr CharT SEPARATORS[] = {'/', ' ', 0};
    const std::size_t separator = text.find_first_of(SEPARATORS);
    if (separator == text.npos)
        KORVEL_THROW(InvalidFormat, L"Failed to parse rational from string '", quotable(text), L".");

    // Without a numerator the whole text is converted, so that the failure shows it.
    const auto numerator = fromString<long long>(separator > 0 ? text.substr(0, separator) : text);
    return {numerator, fromString<long long>(text.substr(separator + 1))};
}

} // namespace

Rational::Rational(long long numerator, long long denominator) : m_numerator(numerator), m_denominator(denominator)
{
    // The numerator stays unreduced here, so 1/0 and 2/0 are unequal.
    if (denominator == 0)
        return;
    // Giving the divisor the denominator's sign moves that sign to the numerator: 6/-4 is divided
    // by -2 and stored as -3/2.
    const Wide divisor = gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
    m_numerator = narrow(numerator / divisor);
    m_denominator = narrow(denominator / divisor);
}

Rational::Rational(const wchar_t* text) : Rational(parse(text, text ? cstring_length(text) : 0)) {}

long long Rational::numerator() const { return m_numerator; }
long long Rational::denominator() const { return m_denominator; }

Rational& Rational::operator+=(const Rational& other) { return *this = *this + other; }
Rational& Rational::operator-=(const Rational& other) { return *this = *this - other; }
Rational& Rational::operator*=(const Rational& other) { return *this = *this * other; }
Rational& Rational::operator/=(const Rational& other) { return *this = *this / other; }

// Truncation already rounds negative values up, so a positive one alone needs the extra step: 7/2
// gives 3 + 1, -7/2 gives -3. In lowest terms, a denominator of 1 marks an integer.
long long Rational::ceil() const { return trunc() + (m_numerator > 0 && m_denominator != 1); }
long long Rational::trunc() const { return narrow(divide(m_numerator, m_denominator)); }

long long Rational::round() const
{
    // Moves half a denominator away from zero and then truncates, so halves round outwards: 5/2
    // gives (5 + 1) / 2 = 3 and -5/2 gives -3.
    return narrow(divide(m_numerator + Wide(m_denominator / 2) * signOf(*this), m_denominator));
}

Core::WCharString Rational::to_string() const { return toString<wchar_t>(*this).c_str(); }

bool operator==(const Rational& left, const Rational& right)
{
    return left.numerator() == right.numerator() && left.denominator() == right.denominator();
}

bool operator<(const Rational& left, const Rational& right)
{
    if (signOf(left) != signOf(right) || signOf(left) == 0)
        return signOf(left) < signOf(right);
    if (left.denominator() == 0 && right.denominator() == 0)
        KORVEL_THROW(InvalidValue, L"Cannot order two Rationals whose denominators are both zero.");
    // Cross-multiplying keeps the order because stored denominators are not negative. A zero one
    // acts as infinity: 5/1 < 1/0 holds, since 5 * 0 < 1 * 1.
    return Wide(left.numerator()) * right.denominator() < Wide(right.numerator()) * left.denominator();
}

bool operator!=(const Rational& left, const Rational& right) { return !(left == right); }
// Equality is tested first, so two equal values with zero denominators do not reach the throw in
// operator<.
bool operator<=(const Rational& left, const Rational& right) { return left == right || left < right; }
bool operator>(const Rational& left, const Rational& right) { return !(left <= right); }
bool operator>=(const Rational& left, const Rational& right) { return !(left < right); }

Rational operator+(const Rational& left, const Rational& right)
{
    return add(left, right.numerator(), right.denominator());
}

Rational operator-(const Rational& left, const Rational& right)
{
    // Negates in 128 bits, because the negative of the smallest 64-bit integer does not fit into
    // 64.
    return add(left, -Wide(right.numerator()), right.denominator());
}

Rational operator*(const Rational& left, const Rational& right)
{
    return multiply(left, right.numerator(), right.denominator());
}

Rational operator/(const Rational& left, const Rational& right)
{
    if (right.numerator() == 0)
        KORVEL_THROW(InvalidValue, L"Cannot divide a Rational by zero.");
    return multiply(left, right.denominator(), right.numerator());
}

} // namespace Korvel::Types

namespace Quarn::Utilities::StringHelper::impl {

template <>
Rational fromStringImpl<wchar_t, Rational>::convert(const wchar_t* text, std::size_t length)
{
    return Korvel::Types::parse(text, length);
}

template <>
Rational fromStringImpl<char16_t, Rational>::convert(const char16_t* text, std::size_t length)
{
    return Korvel::Types::parse(text, length);
}

template <>
std::wstring toStringImpl<wchar_t, Rational>::convert(const Rational& value)
{
    return compose(value.numerator(), L' ', value.denominator());
}

} // namespace Quarn::Utilities::StringHelper::impl
