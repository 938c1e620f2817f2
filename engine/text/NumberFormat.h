#pragma once

#include <string>

namespace Engine
{

/// Number texts in the invariant culture: '.' decimal point, ',' thousands groups. Decimals are taken
/// from 0 to MAX_DECIMALS; texts are never cut, however long the number.
class NumberFormat
{
public:
    static constexpr int MAX_DECIMALS = 999;

    /// The "N" format: grouped thousands and a fixed count of decimals ("1,234.50").
    static std::string Number(double value, int decimals);
    /// The "F" format: a fixed count of decimals without grouping ("1234.50").
    static std::string Fixed(double value, int decimals);
    /// The "P" format: value times 100, grouped, then " %" ("50 %").
    static std::string Percent(double value, int decimals);
};

} // namespace Engine
