#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Zemu
{

/// Keeps its object's world pose as it was when the component was last enabled: after all updates of a
/// frame in which the transform changed, the captured position and rotation are put back.
class FixedTransform : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<FixedTransform>& type);

    bool FixPosition() const { return m_fixPosition; }
    void SetFixPosition(bool fix) { m_fixPosition = fix; }
    bool FixRotation() const { return m_fixRotation; }
    void SetFixRotation(bool fix) { m_fixRotation = fix; }

    /// The world position captured at the last enabling.
    Engine::Vector3 b_position;
    /// The world rotation captured at the last enabling.
    Engine::Quaternion b_rotation;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool m_fixPosition = true;
    bool m_fixRotation = true;
};

} // namespace Zemu
