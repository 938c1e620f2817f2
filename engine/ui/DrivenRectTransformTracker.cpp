/*
 * Keeps a list of driver and target pairs so that Clear, also run on destruction, can undo what
 * Add recorded on the rect transforms.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/ui/RectTransform.h"

namespace Engine
{

DrivenRectTransformTracker::~DrivenRectTransformTracker()
{
    Clear();
}

void DrivenRectTransformTracker::Add(Object* driver, RectTransform* rectTransform,
                                     DrivenTransformProperties properties)
{
    if (!IsAlive(driver) || !IsAlive(rectTransform))
        return;
    rectTransform->AddDriven(driver, properties);
    m_entries.push_back({Ref<Object>(driver), Ref<RectTransform>(rectTransform)});
}

void DrivenRectTransformTracker::Clear()
{
    // Targets destroyed since Add yield null and are skipped; the list is emptied either way.
    for (const Entry& entry : m_entries)
        if (RectTransform* target = entry.target.Get())
            target->RemoveDriven(entry.driver.Get());
    m_entries.clear();
}

} // namespace Engine
