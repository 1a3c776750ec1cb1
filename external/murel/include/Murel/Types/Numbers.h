#pragma once

#include <Murel/Templates/Rational.h>

#include <cstdint>

namespace Murel::Types {

class MUREL_API UInt32 {
public:
    explicit UInt32(std::uint32_t value) : m_value(value) {}

    std::uint32_t value() const { return m_value; }

private:
    std::uint32_t m_value;
};

/// A fraction as a file holds it: not reduced, and with any sign or zero in either term.
class MUREL_API Rational {
public:
    Rational(std::int32_t numerator, std::int32_t denominator) : m_numerator(numerator), m_denominator(denominator) {}

    Templates::Rational<int> value() const { return {m_numerator, m_denominator}; }
    bool hasPositiveTerms() const { return m_numerator > 0 && m_denominator > 0; }

private:
    std::int32_t m_numerator;
    std::int32_t m_denominator;
};

} // namespace Murel::Types
