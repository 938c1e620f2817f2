#pragma once

#include "framework/core/values/FloatRange.h"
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
class FloatOrRange
{
public:
    // Construction
    FloatOrRange() = default;
    /// Constant mode.
    FloatOrRange(float constant) : m_constant(constant) {}
    /// Range mode with the ends ordered; the constant is 0.
    FloatOrRange(float min, float max) : m_mode(SingleOrRangeMode::Range), m_range(min, max) {}
    /// Range mode over range.
    FloatOrRange(const FloatRange& range) : m_mode(SingleOrRangeMode::Range), m_range(range) {}
    static void Describe(Engine::TypeBuilder<FloatOrRange>& type);

    // Settings
    SingleOrRangeMode Mode() const { return m_mode; }
    void SetMode(SingleOrRangeMode mode) { m_mode = mode; }
    float Constant() const { return m_constant; }
    void SetConstant(float constant) { m_constant = constant; }
    const FloatRange& Range() const { return m_range; }
    void SetRange(const FloatRange& range) { m_range = range; }

    // Reading
    /// The constant, or in Range mode a new draw from the range (max included) on every read.
    float Value() const;
    operator float() const { return Value(); }
    /// The range's min in Range mode, else the constant.
    float Min() const;
    /// The range's max in Range mode, else the constant.
    float Max() const;
    /// Limits the constant and both range ends to [min, max], whatever the mode.
    void ClampValue(float min, float max);

    // Text
    /// The mode's name, ", " and the constant or the range ("Range, (Min: 0, Max: 2)").
    std::string ToString() const;

private:
    SingleOrRangeMode m_mode = SingleOrRangeMode::Constant;
    float m_constant = 0;
    FloatRange m_range;
};

// Arithmetic reads Value once (a new draw in Range mode) and returns a plain number
float operator+(const FloatOrRange& setting, float value);
float operator-(const FloatOrRange& setting, float value);
float operator*(const FloatOrRange& setting, float value);
float operator/(const FloatOrRange& setting, float value);

} // namespace Zemu
