#pragma once

#include "framework/core/values/IntRange.h"
#include "framework/core/values/SingleOrRangeMode.h"

#include <string>

namespace Engine
{
template <class T>
class TypeBuilder;
}

namespace Zemu
{

/// A setting that holds either a constant or a range and yields, on every read of Value, the constant or a
/// fresh draw from the range.
class IntOrRange
{
public:
    // Construction
    IntOrRange() = default;
    /// Constant mode.
    IntOrRange(int constant) : m_constant(constant) {}
    /// Range mode with the ends ordered; the constant is 0.
    IntOrRange(int min, int max) : m_mode(SingleOrRangeMode::Range), m_range(min, max) {}
    /// Range mode over range.
    IntOrRange(const IntRange& range) : m_mode(SingleOrRangeMode::Range), m_range(range) {}
    static void Describe(Engine::TypeBuilder<IntOrRange>& type);

    // Settings
    SingleOrRangeMode Mode() const { return m_mode; }
    void SetMode(SingleOrRangeMode mode) { m_mode = mode; }
    int Constant() const { return m_constant; }
    void SetConstant(int constant) { m_constant = constant; }
    const IntRange& Range() const { return m_range; }
    void SetRange(const IntRange& range) { m_range = range; }

    // Reading
    /// The constant, or in Range mode a new draw from the range (max included) on every read.
    int Value() const;
    operator int() const { return Value(); }
    /// The range's min in Range mode, else the constant.
    int Min() const;
    /// The range's max in Range mode, else the constant.
    int Max() const;
    /// Limits the constant and both range ends to [min, max], whatever the mode.
    void ClampValue(int min, int max);

    // Text
    /// The mode's name, ", " and the constant or the range ("Range, (Min: 0, Max: 2)").
    std::string ToString() const;

private:
    SingleOrRangeMode m_mode = SingleOrRangeMode::Constant;
    int m_constant = 0;
    IntRange m_range;
};

// Arithmetic reads Value once (a new draw in Range mode) and returns a plain number; results beyond the
// int range saturate
int operator+(const IntOrRange& setting, int value);
int operator-(const IntOrRange& setting, int value);
int operator*(const IntOrRange& setting, int value);
/// Truncates toward zero; dividing by 0 gives 0.
int operator/(const IntOrRange& setting, int value);

} // namespace Zemu
