#pragma once

#include "engine/reflection/FieldAttribute.h"

namespace Zemu::Curves
{

/// Marks a stored curve whose value range the editor keeps fixed at From..To; no effect at run time.
class XFixedCurveAttribute
{
public:
    /// The name of the field attribute this becomes.
    static constexpr const char* NAME = "XFixedCurve";

    explicit XFixedCurveAttribute(float from = 0, float to = 1) : From(from), To(to) {}

    /// The field attribute "XFixedCurve" with the argument "From,To" ("0,1").
    operator Engine::FieldAttribute() const;

    float From;
    float To;
};

} // namespace Zemu::Curves
