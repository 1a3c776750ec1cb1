/*
 * Does exact arithmetic on fractions of int and long long. The operators compute in 128 bits and
 * hand an Exact to one constructor, which reduces it, moves the sign to the numerator and narrows
 * it to T. The reduced result must fit T, as the narrowing is not checked.
 */
#include <Murel/Templates/Rational.h>

#include <utility>

namespace Murel::Templates {

namespace {

/// Holds the product of any two 64-bit values.
using Wide = __int128;

/// Positive, so that it can always be divided by.
Wide commonDivisor(Wide left, Wide right)
{
    // Euclid's algorithm: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0, which gives 6.
    while (right != 0)
        left = std::exchange(right, left % right);
    // Remainders take the sign of the dividend, so the result may be negative here. Two zeros give
    // 1.
    return left == 0 ? 1 : left < 0 ? -left : left;
}

} // namespace

/// A result before it is reduced and narrowed.
template <typename T>
struct Rational<T>::Exact {
    // Scales both fractions to their least common denominator. For 1/6 + 1/4 the divisor is 2, so
    // the sum is (1 * 2 + 1 * 3) / (6 * 2) = 5/12.
    static Exact sum(const Rational& left, Wide numerator, Wide denominator)
    {
        const Wide divisor = commonDivisor(left.m_denominator, denominator);
        return {left.m_numerator * (denominator / divisor) + numerator * (left.m_denominator / divisor),
                left.m_denominator * (denominator / divisor)};
    }

    Wide m_numerator;
    Wide m_denominator;
};

template <typename T>
Rational<T>::Rational() : Rational(0)
{}

template <typename T>
Rational<T>::Rational(T numerator) : m_numerator(numerator), m_denominator(1)
{}

template <typename T>
Rational<T>::Rational(T numerator, T denominator) : Rational(Exact{numerator, denominator})
{}

template <typename T>
Rational<T>::Rational(const Exact& exact) : Rational()
{
    // Leaves the 0/1 set by the default constructor, whatever the denominator is.
    if (exact.m_numerator == 0)
        return;
    // The divisor takes the denominator's sign: 3/-6 is divided by -3 and becomes -1/2. A zero
    // denominator stays, giving 1/0 or -1/0.
    const Wide divisor = commonDivisor(exact.m_numerator, exact.m_denominator) * (exact.m_denominator < 0 ? -1 : 1);
    m_numerator = static_cast<T>(exact.m_numerator / divisor);
    m_denominator = static_cast<T>(exact.m_denominator / divisor);
}

template <typename T>
T Rational<T>::numerator() const
{
    return m_numerator;
}

template <typename T>
T Rational<T>::denominator() const
{
    return m_denominator;
}

template <typename T>
Rational<T> Rational<T>::operator+(const Rational& other) const
{
    return Exact::sum(*this, other.m_numerator, other.m_denominator);
}

template <typename T>
Rational<T> Rational<T>::operator-(const Rational& other) const
{
    // Widened before it is negated, since the lowest value of T has no positive counterpart in T.
    return Exact::sum(*this, -Wide(other.m_numerator), other.m_denominator);
}

template <typename T>
Rational<T> Rational<T>::operator*(const Rational& other) const
{
    return Exact{Wide(m_numerator) * other.m_numerator, Wide(m_denominator) * other.m_denominator};
}

template <typename T>
Rational<T> Rational<T>::operator/(const Rational& other) const
{
    return Exact{Wide(m_numerator) * other.m_denominator, Wide(m_denominator) * other.m_numerator};
}

template <typename T>
Rational<T> Rational<T>::operator%(const Rational& other) const
{
    return Rational(*this) %= other;
}

template <typename T>
Rational<T>& Rational<T>::operator%=(const Rational& other)
{
    // Over the common denominator, 7/2 % 2/3 is 21 % 4 = 1 over 6, so 1/6. The result has the sign
    // of the left side, and a zero divisor leaves the value unchanged.
    const Wide divisor = Wide(m_denominator) * other.m_numerator;
    if (divisor != 0)
        *this = Exact{Wide(m_numerator) * other.m_denominator % divisor, Wide(m_denominator) * other.m_denominator};
    return *this;
}

// The member definitions are only visible here, so a further T needs its own line.
template class Rational<int>;
template class Rational<long long>;

} // namespace Murel::Templates
