/*
 * Reduces the buffered 2D inputs to their mean: (1, 0) and (0, 1) give (0.5, 0.5).
 */
#include "framework/services/input/InputBuffer_Vector2.h"

#include <numeric>

namespace Zemu::InputManagement
{

Engine::Vector2 InputBuffer_Vector2::CalculateAverage() const
{
    Engine::Vector2 sum = std::accumulate(m_inputs.begin(), m_inputs.end(), Engine::Vector2());
    return sum / static_cast<float>(m_inputs.size());
}

} // namespace Zemu::InputManagement
