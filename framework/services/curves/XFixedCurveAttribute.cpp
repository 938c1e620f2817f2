#include "framework/services/curves/XFixedCurveAttribute.h"

#include "engine/text/Format.h"

namespace Zemu::Curves
{

XFixedCurveAttribute::operator Engine::FieldAttribute() const
{
    return Engine::FieldAttribute{NAME, Engine::Format("{0},{1}", From, To)};
}

} // namespace Zemu::Curves
