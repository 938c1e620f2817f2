#pragma once

#include "framework/services/pooling/SO_PoolEntryID.h"

#include "engine/base/Ref.h"
#include "engine/files/DataAsset.h"
#include "engine/scene/Template.h"

namespace Zemu::Pooling
{

/// One pool definition: the pool's identity, the template its instances are made from, how many are made
/// when the pool starts and whether it may make more.
class SO_PoolEntry : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<SO_PoolEntry>& type);

    SO_PoolEntryID* ID() const { return m_id.Get(); }
    Engine::Template* Template() const { return m_template.Get(); }
    /// Instances made when the pool starts; never below 0.
    int StartAmount() const { return m_startAmount; }

    /// Whether the pool may make more than StartAmount instances; true by default.
    bool allowGrowth = true;

    /// Keeps a stored start amount at 0 or above.
    void OnAfterLoad() override;

private:
    Engine::Ref<SO_PoolEntryID> m_id;
    Engine::Ref<Engine::Template> m_template;
    int m_startAmount = 0;
};

} // namespace Zemu::Pooling
