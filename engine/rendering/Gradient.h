#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/GradientAlphaKey.h"
#include "engine/rendering/GradientColorKey.h"
#include "engine/rendering/GradientMode.h"

#include <vector>

namespace Engine
{

/// Colours along 0..1 from colour keys and alpha keys, each kept sorted by time.
/// A new gradient is opaque white throughout.
class Gradient
{
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    static void Describe(TypeBuilder<Gradient>& type);

    // Keys
    const std::vector<GradientColorKey>& ColorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphaKeys; }
    /// Replaces both lists; an empty list stands for white or opaque throughout.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode Mode() const { return m_mode; }
    void SetMode(GradientMode mode) { m_mode = mode; }

    // Reading
    /// The colour at time (clamped to 0..1): before the first key its value, after the last key its value.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

} // namespace Engine
