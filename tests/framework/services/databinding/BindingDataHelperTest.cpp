/*
 * Binds the text of labels and input fields to binding data and checks both directions. Setting a
 * binding writes its value as text into the component, and the binding reads that text back as its
 * value. For input fields, a flag at creation decides whether the end of an edit raises the change
 * event.
 */
#include "framework/services/databinding/BindingDataHelper.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

namespace
{

using Zemu::DataBinding::BindingData;
using Zemu::DataBinding::BindingDataHelper;

TEST(BindingDataHelper, LabelBindingReadsAndWritesTheLabelsText)
{
    // Declared first so that the runtime exists before the scene objects and is destroyed after
    // the binding.
    Engine::Runtime runtime;
    auto* label = Engine::SceneObject::Create("Score")->AddComponent<Engine::RichTextLabel>();
    label->SetText("0");
    auto binding = BindingDataHelper::CreateForLabelText(*label);
    EXPECT_EQ(binding->BoundObject(), label);
    EXPECT_EQ(binding->Value(), "0");
    binding->Set(12);
    EXPECT_EQ(label->Text(), "12");
}

TEST(BindingDataHelper, InputFieldBindingWritesTheShownTextAndUpdatesAtTheEndOfAnEditOnlyWhenAsked)
{
    Engine::Runtime runtime;
    auto makeField = [](const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* field = object->AddComponent<Engine::InputField>();
        // The field shows its text through a separate label on a child object, which is why the
        // test checks both texts.
        field->SetTextComponent(
            Engine::SceneObject::Create("Text", object)->AddComponent<Engine::RichTextLabel>());
        return field;
    };
    Engine::InputField* updating = makeField("Updating");
    Engine::InputField* plain = makeField("Plain");
    auto updatingBinding = BindingDataHelper::CreateForInputFieldText(*updating, true);
    auto plainBinding = BindingDataHelper::CreateForInputFieldText(*plain, false);
    int updates = 0;
    int plainUpdates = 0;
    updatingBinding->OnBindingDataChanged().Add([&](BindingData<>&) { ++updates; });
    plainBinding->OnBindingDataChanged().Add([&](BindingData<>&) { ++plainUpdates; });

    updatingBinding->Set(42);
    runtime.AdvanceFrames(1, 1.0 / 60);
    EXPECT_EQ(updating->Text(), "42");
    EXPECT_EQ(updating->TextComponent()->Text(), "42");
    // Drops the changes raised by Set, so that the count below covers the edit alone.
    updates = 0;

    for (Engine::InputField* field : {updating, plain})
    {
        // One edit is activate, change, deactivate; the updating binding must report it once, not
        // once per step.
        field->ActivateInputField();
        field->SetText("typed");
        field->DeactivateInputField();
    }
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(plainUpdates, 0);
    EXPECT_EQ(updatingBinding->Value(), "typed");
}

TEST(BindingDataHelper, InputFieldOutlivingItsBindingEndsAnEditQuietly)
{
    Engine::Runtime runtime;
    auto* field = Engine::SceneObject::Create("Name")->AddComponent<Engine::InputField>();
    // Destroys the binding at once while the field lives on, so ending the edit must not reach the
    // destroyed binding.
    BindingDataHelper::CreateForInputFieldText(*field, true).reset();
    field->ActivateInputField();
    field->DeactivateInputField();
    EXPECT_FALSE(field->IsFocused());
}

} // namespace
