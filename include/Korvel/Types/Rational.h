#pragma once

#include <Korvel/Core/DataTypes.h>

namespace Korvel::Types {

/// An exact fraction, such as an edit rate, kept in lowest terms with the sign in the numerator.
///
/// A zero denominator is kept as it was given. A result that does not fit 64 bits, and a division by zero, are
/// InvalidValue and leave the object unchanged.
class KORVEL_API Rational {
public:
    Rational(long long numerator, long long denominator);

    /// Takes two integers with a blank or a slash between them. Throws InvalidFormat, or InvalidValue if empty.
    Rational(const wchar_t* text);

    long long numerator() const;
    long long denominator() const;

    Rational& operator+=(const Rational& other);
    Rational& operator-=(const Rational& other);
    Rational& operator*=(const Rational& other);
    Rational& operator/=(const Rational& other);

    long long ceil() const;
    long long trunc() const;

    /// Rounds halves away from zero.
    long long round() const;

    /// The numerator, a blank and the denominator.
    Core::WCharString to_string() const;

private:
    long long m_numerator;
    long long m_denominator;
};

KORVEL_API bool operator==(const Rational& left, const Rational& right);
KORVEL_API bool operator!=(const Rational& left, const Rational& right);
KORVEL_API bool operator<(const Rational& left, const Rational& right);
KORVEL_API bool operator<=(const Rational& left, const Rational& right);
KORVEL_API bool operator>(const Rational& left, const Rational& right);
KORVEL_API bool operator>=(const Rational& left, const Rational& right);

KORVEL_API Rational operator+(const Rational& left, const Rational& right);
KORVEL_API Rational operator-(const Rational& left, const Rational& right);
KORVEL_API Rational operator*(const Rational& left, const Rational& right);
KORVEL_API Rational operator/(const Rational& left, const Rational& right);

} // namespace Korvel::Types
