#pragma once

#include "framework/services/input/InputBuffer.h"

namespace Zemu::InputManagement
{

/// Averages floats: their sum divided by their count.
class InputBuffer_Float final : public InputBuffer<float>
{
protected:
    float CalculateAverage() const override;
};

} // namespace Zemu::InputManagement
