#pragma once

#include <string>

namespace Engine
{

/// Number texts in the invariant culture: '.' decimal point, ',' thousands groups.
class NumberFormat
{
public:
    /// The "N" format: grouped thousands and a fixed count of decimals ("1,234.50").
    static std::string Number(double value, int decimals);
    /// The "F" format: a fixed count of decimals without grouping ("1234.50").
    static std::string Fixed(double value, int decimals);
    /// The "P" format: value times 100, grouped, then " %" ("50 %").
    static std::string Percent(double value, int decimals);
};

} // namespace Engine
