/*
 * Keeps a list index in range by correcting it on every read as well as on every change, since the
 * list may grow or shrink in between.
 */
#include "framework/services/collections/ArrayIndexer.h"

#include "framework/services/attributes/NoEditAttribute.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <climits>

namespace Zemu::Collections
{

void ArrayIndexer<void>::Describe(Engine::TypeBuilder<ArrayIndexer<void>>& type)
{
    type.Field("_index", &ArrayIndexer::m_index, {Attributes::NoEditAttribute()})
        .Field("_mode", &ArrayIndexer::m_mode);
}

int ArrayIndexer<void>::Index() const
{
    m_index = Correct(m_index);
    return m_index;
}

bool ArrayIndexer<void>::IsMaximum() const
{
    int index = Index();
    return index < 0 || index >= Count() - 1;
}

int ArrayIndexer<void>::Correct(std::int64_t candidate) const
{
    int count = Count();
    if (count <= 0)
        return -1;
    switch (m_mode)
    {
    case IndexCorrectionMode::Wrap:
        // Adding count makes a negative remainder positive: with 5 items, -1 becomes 4 and 7
        // becomes 2.
        return static_cast<int>((candidate % count + count) % count);
    case IndexCorrectionMode::Clamp:
        return static_cast<int>(std::clamp<std::int64_t>(candidate, 0, count - 1));
    }
    // Reached only for a mode outside the enum; the limits keep the narrowing to int lossless.
    return static_cast<int>(std::clamp<std::int64_t>(candidate, INT_MIN, INT_MAX));
}

} // namespace Zemu::Collections
