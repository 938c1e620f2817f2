/*
 * Readers pick the constant or the range by the mode, and the value not in use stays stored, so
 * switching the mode brings it back. The operators go through Value, so in Range mode evaluating
 * the same expression twice can give two results.
 */
#include "framework/core/values/FloatOrRange.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"

namespace Zemu
{

void FloatOrRange::Describe(Engine::TypeBuilder<FloatOrRange>& type)
{
    type.Field("mode", &FloatOrRange::m_mode)
        .Field("constant", &FloatOrRange::m_constant)
        .Field("range", &FloatOrRange::m_range);
}

float FloatOrRange::Value() const
{
    return m_mode == SingleOrRangeMode::Range ? m_range.GetRandom() : m_constant;
}

float FloatOrRange::Min() const
{
    // Reads the stored end without drawing, so repeated calls agree.
    return m_mode == SingleOrRangeMode::Range ? m_range.Min() : m_constant;
}

float FloatOrRange::Max() const
{
    return m_mode == SingleOrRangeMode::Range ? m_range.Max() : m_constant;
}

void FloatOrRange::ClampValue(float min, float max)
{
    // Both values are limited so that a later mode switch also finds them in bounds. Limits 0 and
    // 3 turn constant 5 into 3 and range (-1, 8) into (0, 3).
    m_constant = Engine::Mathf::Clamp(m_constant, min, max);
    m_range = FloatRange::Clamp(m_range, min, max);
}

std::string FloatOrRange::ToString() const
{
    if (m_mode == SingleOrRangeMode::Range)
    {
        return Engine::Format("{0}, {1}", m_mode, m_range.ToString());
    }
    return Engine::Format("{0}, {1}", m_mode, m_constant);
}

float operator+(const FloatOrRange& setting, float value)
{
    return setting.Value() + value;
}

float operator-(const FloatOrRange& setting, float value)
{
    return setting.Value() - value;
}

float operator*(const FloatOrRange& setting, float value)
{
    return setting.Value() * value;
}

float operator/(const FloatOrRange& setting, float value)
{
    return setting.Value() / value;
}

} // namespace Zemu
