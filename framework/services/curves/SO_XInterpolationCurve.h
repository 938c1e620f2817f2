#pragma once

#include "framework/services/curves/XInterpolationCurve.h"

#include "engine/files/DataAsset.h"

namespace Zemu::Curves
{

/// A data asset holding one curve, so that several components can share it.
class SO_XInterpolationCurve : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<SO_XInterpolationCurve>& type);

    XInterpolationCurve& Curve() { return m_curve; }
    const XInterpolationCurve& Curve() const { return m_curve; }

private:
    XInterpolationCurve m_curve;
};

} // namespace Zemu::Curves
