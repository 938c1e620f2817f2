/*
 * Registers the curve asset's stored curve for reflection, on top of what the DataAsset base
 * describes.
 */
#include "framework/services/curves/SO_XInterpolationCurve.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Curves
{

void SO_XInterpolationCurve::Describe(Engine::TypeBuilder<SO_XInterpolationCurve>& type)
{
    type.Base<Engine::DataAsset>().Field("_curve", &SO_XInterpolationCurve::m_curve);
}

} // namespace Zemu::Curves
