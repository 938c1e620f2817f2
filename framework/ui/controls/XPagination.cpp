/*
 * Keeps a page index within a page count derived from the item amount and the page size. Buttons,
 * typed numbers and changed counts all go through ChangePage, which clamps the index, updates the
 * parts and raises onPageChanged. Page indices start at 0 inside and are shown starting at 1.
 * Awake attaches the listeners to the parts, so SetParts has to come first.
 */
#include "framework/ui/controls/XPagination.h"

#include "framework/ui/controls/XButton.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/text/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Zemu::UI
{

XPagination::XPagination() = default;

XPagination::~XPagination() = default;

void XPagination::Describe(Engine::TypeBuilder<XPagination>& type)
{
    type.Base<Engine::Behaviour>()
        .DisallowMultiple()
        .Field("onPageChanged", &XPagination::onPageChanged, {}, Engine::FieldAccess::Public)
        .Field("_itemsPerPage", &XPagination::m_itemsPerPage)
        .Field("_firstButton", &XPagination::m_firstButton)
        .Field("_previousButton", &XPagination::m_previousButton)
        .Field("_currentPageInput", &XPagination::m_currentPageInput)
        .Field("_pageAmountText", &XPagination::m_pageAmountText)
        .Field("_nextButton", &XPagination::m_nextButton)
        .Field("_lastButton", &XPagination::m_lastButton)
        .Field("_itemAmount", &XPagination::m_itemAmount)
        .Field("_pageAmount", &XPagination::m_pageAmount)
        .Field("_currentPageIndex", &XPagination::m_currentPageIndex);
}

void XPagination::SetParts(const Parts& parts)
{
    m_firstButton = parts.first;
    m_previousButton = parts.previous;
    m_currentPageInput = parts.currentPageInput;
    m_pageAmountText = parts.pageAmountText;
    m_nextButton = parts.next;
    m_lastButton = parts.last;
}

void XPagination::SetItemAmount(int amount)
{
    amount = std::max(amount, 0);
    if (amount == m_itemAmount)
        return;
    m_itemAmount = amount;
    RecountPages();
}

void XPagination::SetItemsPerPage(int count)
{
    count = std::clamp(count, 1, MAX_ITEMS_PER_PAGE);
    if (count == m_itemsPerPage)
        return;
    m_itemsPerPage = count;
    RecountPages();
}

void XPagination::ChangePage(int index)
{
    // The upper bound needs at least one page, which RecountPages ensures. With 3 pages, index 5
    // becomes 2 and -1 becomes 0.
    m_currentPageIndex = std::clamp(index, 0, m_pageAmount - 1);
    if (m_currentPageInput)
        m_currentPageInput->SetText(std::to_string(m_currentPageIndex + 1));
    if (m_pageAmountText)
        m_pageAmountText->SetText(Engine::Format("/ {0}", m_pageAmount));
    // With a single page both are true, so all four buttons are blocked.
    bool atFirst = m_currentPageIndex == 0, atLast = m_currentPageIndex == m_pageAmount - 1;
    for (XButton* button : {m_firstButton.Get(), m_previousButton.Get()})
        if (button)
            button->SetIsBlocked(atFirst);
    for (XButton* button : {m_nextButton.Get(), m_lastButton.Get()})
        if (button)
            button->SetIsBlocked(atLast);
    // Raised last, so listeners can call GetCurrentIndices and get the new page.
    onPageChanged.Invoke(m_currentPageIndex);
}

std::vector<int> XPagination::GetCurrentIndices() const
{
    std::vector<int> indices;
    int first = m_currentPageIndex * m_itemsPerPage;
    // The last page may be short: with 45 items, 20 per page and index 2, the range runs from 40
    // up to but not including 45. Without items the list is empty.
    int end = std::min(m_itemAmount, first + m_itemsPerPage);
    for (int index = first; index < end; ++index)
        indices.push_back(index);
    return indices;
}

void XPagination::Awake()
{
    if (m_currentPageInput)
    {
        m_currentPageInput->SetContentType(Engine::InputField::ContentType::IntegerNumber);
        m_currentPageInput->OnEndEdit().AddListener(
            [this](const std::string& text)
            {
                int page = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
                // The whole text must be a number that fits an int; an empty text or "3a" is
                // ignored. "3" leads to index 2, and "0" gives -1, which ChangePage clamps to the
                // first page.
                if (error == std::errc() && end == text.data() + text.size())
                    ChangePage(page - 1);
            });
    }
    auto onRelease = [this](XButton* button, auto page)
    {
        // The target is computed at release time, so previous, next and last use the index and
        // page count of that moment.
        if (button)
            button->onRelease.AddListener([this, page] { ChangePage(page()); });
    };
    onRelease(m_firstButton.Get(), [] { return 0; });
    onRelease(m_previousButton.Get(), [this] { return m_currentPageIndex - 1; });
    onRelease(m_nextButton.Get(), [this] { return m_currentPageIndex + 1; });
    onRelease(m_lastButton.Get(), [this] { return m_pageAmount - 1; });
    // Starts on the first page and brings the parts up to date, raising onPageChanged once.
    ChangePage(0);
}

void XPagination::RecountPages()
{
    // Division rounded up: 45 items at 20 per page give 64 / 20 = 3. No items give 19 / 20 = 0,
    // which is raised to 1 page.
    int pages = std::max(1, (m_itemAmount + m_itemsPerPage - 1) / m_itemsPerPage);
    // Going from 41 to 45 items keeps 3 pages, so no event is raised.
    if (pages == m_pageAmount)
        return;
    m_pageAmount = pages;
    // Clamps the old index to the new count and refreshes the label and the buttons.
    ChangePage(m_currentPageIndex);
}

} // namespace Zemu::UI
