/*
 * Checks how a pagination turns an item count into pages and keeps its label, page field, buttons
 * and listeners in step with the current page. The fixture wires the parts to the component,
 * activates it and sets the items; the tests then drive it through its setters or by invoking the
 * events of its buttons and field directly, without pointer input. Page indices count from 0 in
 * code but from 1 in the field.
 */
#include "framework/ui/controls/XPagination.h"

#include "framework/ui/controls/ButtonFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <vector>

using Zemu::UI::XPagination;

namespace
{

/// A pagination of 45 items, 20 a page, with its four buttons, page field and page-count label.
class XPaginationTest : public UiTests::ButtonFixture
{
protected:
    XPaginationTest()
    {
        first = MakeButton("First", false, {-150, 0});
        previous = MakeButton("Previous", false, {-50, 0});
        next = MakeButton("Next", false, {50, 0});
        last = MakeButton("Last", false, {150, 0});
        field = UiObject("Field")->AddComponent<Engine::InputField>();
        label = UiObject("Label")->AddComponent<Engine::RichTextLabel>();
        Engine::SceneObject* object = UiObject("Pagination");
        // The object stays inactive until SetParts has run, so the component already has its
        // buttons, field and label when it is activated.
        object->SetActive(false);
        pagination = object->AddComponent<XPagination>();
        pagination->SetParts({first, previous, field, label, next, last});
        object->SetActive(true);
        pagination->onPageChanged.AddListener([this](int page) { pages.push_back(page); });
        pagination->SetItemAmount(45);
        Frames(1);
    }

    XButton *first = nullptr, *previous = nullptr, *next = nullptr, *last = nullptr;
    Engine::InputField* field = nullptr;
    Engine::RichTextLabel* label = nullptr;
    XPagination* pagination = nullptr;
    std::vector<int> pages;
};

TEST_F(XPaginationTest, CountsPagesAndClampsThePageWhenTheyShrink)
{
    EXPECT_EQ(pagination->PageAmount(), 3);
    EXPECT_EQ(label->Text(), "/ 3");
    pagination->SetCurrentPageIndex(2);
    EXPECT_EQ(pagination->GetCurrentIndices(), (std::vector<int>{40, 41, 42, 43, 44}));
    // 40 items at 20 a page fill exactly two pages, with no empty third one. Index 2 no longer
    // exists, so the page falls back to index 1, which the field shows as "2".
    pagination->SetItemAmount(40);
    EXPECT_EQ(pagination->PageAmount(), 2);
    EXPECT_EQ(pagination->CurrentPageIndex(), 1);
    EXPECT_EQ(field->Text(), "2");

    // Both ends of the range are clamped: 0 becomes 1, which keeps the page count divisible, and
    // 150 becomes the maximum.
    pagination->SetItemsPerPage(0);
    EXPECT_EQ(pagination->ItemsPerPage(), 1);
    pagination->SetItemsPerPage(150);
    EXPECT_EQ(pagination->ItemsPerPage(), XPagination::MAX_ITEMS_PER_PAGE);
}

TEST_F(XPaginationTest, ButtonsAndTheFieldChangePagesAndBlockAtTheEnds)
{
    EXPECT_TRUE(first->IsBlocked());
    EXPECT_TRUE(previous->IsBlocked());
    EXPECT_FALSE(next->IsBlocked());
    next->onRelease.Invoke();
    EXPECT_EQ(pagination->CurrentPageIndex(), 1);
    last->onRelease.Invoke();
    EXPECT_EQ(pagination->CurrentPageIndex(), 2);
    EXPECT_TRUE(next->IsBlocked());
    EXPECT_TRUE(last->IsBlocked());
    EXPECT_FALSE(first->IsBlocked());

    // Typed pages count from 1 and are clamped; other text changes nothing.
    field->OnEndEdit().Invoke("1");
    EXPECT_EQ(pagination->CurrentPageIndex(), 0);
    // Page 7 of 3 ends at index 2, and the field's text is rewritten to "3" to match.
    field->OnEndEdit().Invoke("7");
    EXPECT_EQ(pagination->CurrentPageIndex(), 2);
    EXPECT_EQ(field->Text(), "3");
    field->OnEndEdit().Invoke("two");
    EXPECT_EQ(pagination->CurrentPageIndex(), 2);
    // Raised for every change, even to the same page.
    pagination->ChangePage(2);
    EXPECT_EQ(pages.back(), 2);
    EXPECT_EQ(field->GetContentType(), Engine::InputField::ContentType::IntegerNumber);
}

} // namespace
