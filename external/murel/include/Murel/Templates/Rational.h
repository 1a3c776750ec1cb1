#pragma once

#include <Murel/Export.h>

namespace Murel::Templates {

/// A fraction in lowest terms with the sign in the numerator, for `int` and `long long`.
///
/// Nothing throws or traps. A zero denominator, and a result that does not fit T, give a value without meaning.
template <typename T>
class MUREL_API Rational {
public:
    Rational();
    Rational(T numerator);
    Rational(T numerator, T denominator);

    T numerator() const;
    T denominator() const;

    Rational operator+(const Rational& other) const;
    Rational operator-(const Rational& other) const;
    Rational operator*(const Rational& other) const;
    Rational operator/(const Rational& other) const;

    /// What is left after a division whose quotient is truncated toward zero.
    Rational operator%(const Rational& other) const;
    Rational& operator%=(const Rational& other);

private:
    struct Exact;
    Rational(const Exact& exact);

    T m_numerator;
    T m_denominator;
};

extern template class Rational<int>;
extern template class Rational<long long>;

} // namespace Murel::Templates
