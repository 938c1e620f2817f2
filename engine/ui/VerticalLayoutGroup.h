#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

/// Places its rect children in a column from top to bottom (see HorizontalOrVerticalLayoutGroup).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Engine
