#pragma once

#include "framework/services/pooling/SO_PoolEntryID.h"

#include "engine/core/Component.h"
#include "engine/base/Ref.h"

namespace Zemu::Pooling
{

/// Stamped on every pooled instance: the pool it belongs to.
class PoolIDStorage : public Engine::Component
{
public:
    static void Describe(Engine::TypeBuilder<PoolIDStorage>& type);

    Engine::Ref<SO_PoolEntryID> id;

    /// The number of the pool that made the instance (pool numbers are never reused); -1 when none did.
    int PoolNo() const { return m_poolNo; }
    void SetPoolNo(int poolNo) { m_poolNo = poolNo; }

private:
    int m_poolNo = -1;
};

} // namespace Zemu::Pooling
