/*
 * Picks between a constant and an IntRange by the stored mode, so one setting can serve as either.
 * Reads and text consult only the active side, while clamping changes both. The arithmetic
 * operators take one reading and lend it to IntRange for the calculation.
 */
#include "framework/core/values/IntOrRange.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"

namespace Zemu
{

void IntOrRange::Describe(Engine::TypeBuilder<IntOrRange>& type)
{
    type.Field("mode", &IntOrRange::m_mode)
        .Field("constant", &IntOrRange::m_constant)
        .Field("range", &IntOrRange::m_range);
}

int IntOrRange::Value() const
{
    return m_mode == SingleOrRangeMode::Range ? m_range.GetRandom(true) : m_constant;
}

int IntOrRange::Min() const
{
    return m_mode == SingleOrRangeMode::Range ? m_range.Min() : m_constant;
}

int IntOrRange::Max() const
{
    return m_mode == SingleOrRangeMode::Range ? m_range.Max() : m_constant;
}

void IntOrRange::ClampValue(int min, int max)
{
    // Both sides are clamped so that a later SetMode cannot bring back a value outside the limits.
    m_constant = Engine::Mathf::Clamp(m_constant, min, max);
    m_range = IntRange::Clamp(m_range, min, max);
}

std::string IntOrRange::ToString() const
{
    if (m_mode == SingleOrRangeMode::Range)
    {
        return Engine::Format("{0}, {1}", m_mode, m_range.ToString());
    }
    return Engine::Format("{0}, {1}", m_mode, m_constant);
}

// The number is treated as a range of one value, so that the range's saturation and division rules apply.

int operator+(const IntOrRange& setting, int value)
{
    // The local keeps both ends equal: calling Value twice could draw 3 and 7, and Min would then
    // favour the lower. With 2147483647 read, adding 1 stays at 2147483647.
    int read = setting.Value();
    return (IntRange(read, read) + value).Min();
}

int operator-(const IntOrRange& setting, int value)
{
    int read = setting.Value();
    return (IntRange(read, read) - value).Min();
}

int operator*(const IntOrRange& setting, int value)
{
    int read = setting.Value();
    return (IntRange(read, read) * value).Min();
}

int operator/(const IntOrRange& setting, int value)
{
    int read = setting.Value();
    return (IntRange(read, read) / value).Min();
}

} // namespace Zemu
