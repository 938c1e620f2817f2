#pragma once

#include "framework/core/extensions/Anchor.h"
#include "framework/core/extensions/Corner.h"

#include "engine/math/Vector2.h"

#include <array>

namespace Zemu::Helpers
{

/// The points of the unit square that the anchors and corners name, and the conversions between them.
class AnchorVectors
{
public:
    /// An anchor and its point; equal when the anchor and both components are exactly equal.
    struct AnchorVectorPair
    {
        Anchor anchor = Anchor::Center;
        Engine::Vector2 vector;

        friend constexpr bool operator==(const AnchorVectorPair& a, const AnchorVectorPair& b)
        {
            return a.anchor == b.anchor && a.vector.x == b.vector.x && a.vector.y == b.vector.y;
        }
    };

    /// The nine anchors with their points, y growing upwards.
    static constexpr std::array<AnchorVectorPair, 9> ANCHOR_VECTOR_MAP{{
        {Anchor::Center, {0.5f, 0.5f}},
        {Anchor::TopLeft, {0.0f, 1.0f}},
        {Anchor::Top, {0.5f, 1.0f}},
        {Anchor::TopRight, {1.0f, 1.0f}},
        {Anchor::Right, {1.0f, 0.5f}},
        {Anchor::BottomRight, {1.0f, 0.0f}},
        {Anchor::Bottom, {0.5f, 0.0f}},
        {Anchor::BottomLeft, {0.0f, 0.0f}},
        {Anchor::Left, {0.0f, 0.5f}},
    }};

    // Conversions
    /// The anchor's point; a value outside the nine anchors throws std::invalid_argument
    /// ("Unhandled Anchor '{0}'.").
    static Engine::Vector2 AnchorToVector(Anchor anchor);
    /// The point of the anchor with the corner's number.
    static Engine::Vector2 CornerToVector(Corner corner);
    /// The first anchor whose point lies within a squared distance below 1e-10; none throws
    /// std::invalid_argument ("Vector {0:N2} is not a proper anchor-vector.").
    static Anchor VectorToAnchor(const Engine::Vector2& vector);
    /// Maps each component, 0 to 0.5, positive to 1 and negative to 0, then converts with VectorToAnchor.
    static Anchor SignedVectorToAnchor(const Engine::Vector2& vector);
};

} // namespace Zemu::Helpers
