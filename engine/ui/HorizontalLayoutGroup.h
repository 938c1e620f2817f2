#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

/// Places its rect children in a row from left to right (see HorizontalOrVerticalLayoutGroup).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Engine
