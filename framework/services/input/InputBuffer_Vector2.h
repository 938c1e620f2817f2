#pragma once

#include "framework/services/input/InputBuffer.h"

#include "engine/math/Vector2.h"

namespace Zemu::InputManagement
{

/// Averages 2D vectors component by component.
class InputBuffer_Vector2 final : public InputBuffer<Engine::Vector2>
{
protected:
    Engine::Vector2 CalculateAverage() const override;
};

} // namespace Zemu::InputManagement
