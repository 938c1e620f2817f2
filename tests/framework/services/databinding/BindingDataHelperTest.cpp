#include "framework/services/databinding/BindingDataHelper.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace
{

TEST(BindingDataHelper, LabelBindingReadsAndWritesTheLabelsText)
{
    Engine::Runtime runtime;
    auto* label = Engine::SceneObject::Create("Score")->AddComponent<Engine::RichTextLabel>();
    label->SetText("0");
    auto binding = Zemu::DataBinding::BindingDataHelper::CreateForLabelText(*label);
    EXPECT_EQ(binding->BoundObject(), label);
    EXPECT_EQ(binding->Value(), "0");
    binding->Set(12);
    EXPECT_EQ(label->Text(), "12");
}

} // namespace
