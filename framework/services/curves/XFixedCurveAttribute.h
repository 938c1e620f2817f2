#pragma once

#include "engine/base/FieldAttribute.h"

namespace Zemu::Curves
{

/// Editor hint: the value range of a stored curve is fixed at From..To; no effect at run time. The
/// argument is "from,to".
class XFixedCurveAttribute : public Engine::FieldAttribute
{
public:
    explicit XFixedCurveAttribute(float from = 0, float to = 1);

    float From;
    float To;
};

} // namespace Zemu::Curves
