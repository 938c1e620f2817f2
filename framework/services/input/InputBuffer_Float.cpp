/*
 * Averages the kept floats as sum over count; GetAverage returns early when there are none.
 */
#include "framework/services/input/InputBuffer_Float.h"

#include <numeric>

namespace Zemu::InputManagement
{

float InputBuffer_Float::CalculateAverage() const
{
    return std::accumulate(m_inputs.begin(), m_inputs.end(), 0.0f) / static_cast<float>(m_inputs.size());
}

} // namespace Zemu::InputManagement
