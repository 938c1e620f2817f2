#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"

namespace Engine
{

/// Sizes set by hand for the layout system (each -1, the default, says nothing), at priority 1 over what the
/// graphics on the object say; or the object taken out of its parent's layout.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer
{
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool IgnoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return m_minWidth; }
    void SetMinWidth(float width);
    float PreferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float width);
    float FlexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float width);
    float MinHeight() const override { return m_minHeight; }
    void SetMinHeight(float height);
    float PreferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float height);
    float FlexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float height);
    int LayoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Asks for the layout to be made again.
    void SetDirty();

    bool m_ignoreLayout = false;
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
    int m_layoutPriority = 1;
};

} // namespace Engine
