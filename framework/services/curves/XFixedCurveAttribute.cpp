/*
 * Passes the attribute's name and its "from,to" argument text to the FieldAttribute base and keeps
 * both bounds as numbers.
 */
#include "framework/services/curves/XFixedCurveAttribute.h"

#include "engine/reflection/PropertyInfo.h"

namespace Zemu::Curves
{

XFixedCurveAttribute::XFixedCurveAttribute(float from, float to)
    : Engine::FieldAttribute{"XFixedCurve", Engine::PropertyInfo::ValueText(from) + "," +
                                                Engine::PropertyInfo::ValueText(to)},
      From(from), To(to)
{
}

} // namespace Zemu::Curves
