#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/DrivenTransformProperties.h"

#include <vector>

namespace Engine
{

class Object;
class RectTransform;

/// What a component drives on rect transforms: it records itself as the driver of some properties there
/// and ends the records again. Records name the driver; a destroyed driver drives nothing.
class DrivenRectTransformTracker
{
public:
    DrivenRectTransformTracker() = default;
    ~DrivenRectTransformTracker();
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;

    /// Records that driver drives properties of rectTransform, besides what it drives there already.
    void Add(Object* driver, RectTransform* rectTransform, DrivenTransformProperties properties);
    /// Ends the records of the drivers this tracker added, on every rect transform it touched.
    void Clear();

private:
    struct Entry
    {
        Ref<Object> driver;
        Ref<RectTransform> target;
    };

    std::vector<Entry> m_entries;
};

} // namespace Engine
