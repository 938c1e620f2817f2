#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Zemu
{

/// Samples, each frame, the middle segment of the Catmull-Rom curve through four control points (their
/// world x and y) into newPoints.
class Catmul : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<Catmul>& type);

    /// Fills newPoints anew: from knot t1 while t < t2 in steps of (t2 - t1) / amountOfPoints. Fewer than
    /// four points, a missing one, a step that is not positive or coinciding knots give no samples.
    void Sample();

    /// The control points p0 to p3; entries beyond the fourth are ignored.
    std::vector<Engine::Ref<Engine::Transform>> points;
    /// The samples of the last update.
    std::vector<Engine::Vector2> newPoints;
    /// The number of sampling steps over the middle segment.
    float amountOfPoints = 10;
    /// The parameterisation exponent; 0.5 gives the centripetal curve.
    float alpha = 0.5f;

protected:
    void Update() override { Sample(); }
};

} // namespace Zemu
