#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"

#include <vector>

namespace Engine
{
class InputField;
class RichTextLabel;
} // namespace Engine

namespace Zemu::UI
{

class XButton;

/// Page navigation over a number of items: first, previous, next and last buttons (blocked at the ends),
/// a field to type a page number into and a label of the page count. Every part is optional.
class XPagination : public Engine::Behaviour
{
public:
    static constexpr int MAX_ITEMS_PER_PAGE = 99;

    /// The parts a pagination drives; any may be null.
    struct Parts
    {
        XButton* first = nullptr;
        XButton* previous = nullptr;
        Engine::InputField* currentPageInput = nullptr;
        Engine::RichTextLabel* pageAmountText = nullptr;
        XButton* next = nullptr;
        XButton* last = nullptr;
    };

    XPagination();
    ~XPagination() override;

    static void Describe(Engine::TypeBuilder<XPagination>& type);

    /// Sets the parts (before the pagination wakes up, as a scene would).
    void SetParts(const Parts& parts);

    // Items and pages
    int ItemAmount() const { return m_itemAmount; }
    /// At least 0; recounts the pages when it changes.
    void SetItemAmount(int amount);
    int ItemsPerPage() const { return m_itemsPerPage; }
    /// 1..MAX_ITEMS_PER_PAGE; recounts the pages when it changes.
    void SetItemsPerPage(int count);
    int PageAmount() const { return m_pageAmount; }
    int CurrentPageIndex() const { return m_currentPageIndex; }
    void SetCurrentPageIndex(int index) { ChangePage(index); }
    /// Clamps index to the pages, shows it and raises onPageChanged (also when it stays the same).
    void ChangePage(int index);
    /// The item indices of the current page.
    std::vector<int> GetCurrentIndices() const;

    Engine::ListenerList<int> onPageChanged;

protected:
    void Awake() override;

private:
    void RecountPages();

    int m_itemsPerPage = 20;
    Engine::Ref<XButton> m_firstButton;
    Engine::Ref<XButton> m_previousButton;
    Engine::Ref<Engine::InputField> m_currentPageInput;
    Engine::Ref<Engine::RichTextLabel> m_pageAmountText;
    Engine::Ref<XButton> m_nextButton;
    Engine::Ref<XButton> m_lastButton;
    int m_itemAmount = 0;
    int m_pageAmount = 1;
    int m_currentPageIndex = 0;
};

} // namespace Zemu::UI
