/*
 * Converts between anchors and points of the unit square by searching one shared table in both
 * directions. Corners go through the anchor search and signed vectors through the point search, so
 * a value without an entry ends in their exceptions.
 */
#include "framework/core/extensions/AnchorVectors.h"

#include "engine/base/EnumInfo.h"
#include "engine/text/Format.h"

#include <stdexcept>
#include <string>

namespace Zemu::Helpers
{
namespace
{

/// The largest squared distance below which a vector is an anchor's point.
constexpr float ANCHOR_MATCH_SQR_DISTANCE = 1e-10f;

// Only the sign counts: (-3, 0) becomes (0, 0.5), which is Left.
float SignedToAnchorComponent(float value)
{
    if (value == 0.0f)
        return 0.5f;
    return value > 0.0f ? 1.0f : 0.0f;
}

} // namespace

Engine::Vector2 AnchorVectors::AnchorToVector(Anchor anchor)
{
    for (const AnchorVectorPair& pair : ANCHOR_VECTOR_MAP)
        if (pair.anchor == anchor)
            return pair.vector;
    throw std::invalid_argument(
        Engine::Format("Unhandled Anchor '{0}'.", Engine::EnumInfo::ToString(anchor)));
}

Engine::Vector2 AnchorVectors::CornerToVector(Corner corner)
{
    // Relies on Corner using the same numbers as Anchor.
    return AnchorToVector(static_cast<Anchor>(corner));
}

Anchor AnchorVectors::VectorToAnchor(const Engine::Vector2& vector)
{
    // The tolerance is a distance of 1e-5, while the points lie at least 0.5 apart, so at most one
    // entry matches.
    for (const AnchorVectorPair& pair : ANCHOR_VECTOR_MAP)
        if ((vector - pair.vector).SqrMagnitude() < ANCHOR_MATCH_SQR_DISTANCE)
            return pair.anchor;
    throw std::invalid_argument(
        Engine::Format("Vector ({0:N2}, {1:N2}) is not a proper anchor-vector.", vector.x, vector.y));
}

Anchor AnchorVectors::SignedVectorToAnchor(const Engine::Vector2& vector)
{
    return VectorToAnchor({SignedToAnchorComponent(vector.x), SignedToAnchorComponent(vector.y)});
}

} // namespace Zemu::Helpers
