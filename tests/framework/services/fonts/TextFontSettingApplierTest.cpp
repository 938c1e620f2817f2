/*
 * Checks how a component copies toggled font settings onto a rich text label. The fixture gives
 * the label values unlike the defaults, so a test can tell an untouched property from one that was
 * written. Settings reach the applier through Apply, which also remembers them, so that a later
 * Apply without argument or the activation of the object writes them again.
 */
#include "framework/services/fonts/TextFontSettingApplier.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Font.h"
#include "engine/rendering/Material.h"
#include "engine/ui/RichTextLabel.h"
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Engine;
using Zemu::Fonts::TextFontSetting;
using Zemu::Fonts::TextFontSettingApplier;
using Zemu::Fonts::ToggleSetting;

namespace
{

/// A font setting whose toggles are all switched off.
void SwitchOff(TextFontSetting& setting)
{
    // Goes through pointers to one common type because the flag does not depend on the kind of
    // value. A toggle missing from this list would stay active and write its default over the
    // label.
    for (ToggleSetting<>* toggle : std::initializer_list<ToggleSetting<>*>{
             &setting.fontAsset, &setting.fontMaterial, &setting.fontSize, &setting.autoSize,
             &setting.autoSizeMin, &setting.autoSizeMax, &setting.color, &setting.alignment,
             &setting.wrapping, &setting.overflowMode, &setting.fontStyle})
        toggle->isActive = false;
}

/// A label set up unlike every default, and an applier beside it that is added before its object starts.
class TextFontSettingApplierTest : public testing::Test
{
protected:
    TextFontSettingApplierTest()
    {
        // Holds back the applier's start until a test activates the object.
        object->SetActive(false);
        label = object->AddComponent<RichTextLabel>();
        label->SetFontAsset(&font);
        label->SetFontMaterial(&material);
        label->SetFontSize(30);
        label->SetEnableAutoSizing(true);
        label->SetColor(Color::Red());
        label->SetAlignment(TextAlignment::Center);
        label->SetOverflowMode(TextOverflowMode::Ellipsis);
        label->SetStyle(FontStyle::Bold);
        applier = object->AddComponent<TextFontSettingApplier>();
    }

    Runtime runtime;
    Font font{"Face", Bytes{}};
    Material material{"Glow"};
    SceneObject* object = SceneObject::Create("Label");
    RichTextLabel* label = nullptr;
    TextFontSettingApplier* applier = nullptr;
};

TEST_F(TextFontSettingApplierTest, WritesOnlyTheActiveSettings)
{
    TextFontSetting setting;
    SwitchOff(setting);
    // The single active toggle: the size goes from 30 to 24 and the other properties keep their
    // values.
    setting.fontSize.isActive = true;
    setting.fontSize.value = 24;
    object->SetActive(true);
    applier->Apply(&setting);
    EXPECT_EQ(label->FontSize(), 24);
    EXPECT_EQ(label->FontAsset(), &font);
    EXPECT_EQ(label->FontMaterial(), &material);
    EXPECT_TRUE(label->EnableAutoSizing());
    EXPECT_EQ(label->GetColor(), Color::Red());
    EXPECT_EQ(label->Alignment(), TextAlignment::Center);
    EXPECT_TRUE(label->EnableWordWrapping());
    EXPECT_EQ(label->OverflowMode(), TextOverflowMode::Ellipsis);
    EXPECT_EQ(label->Style(), FontStyle::Bold);
}

TEST_F(TextFontSettingApplierTest, ANewSettingWritesEveryDefault)
{
    // Toggles are active from the start and hold default values, so applying an unedited setting
    // overwrites the label, for example size 30 with 0.
    TextFontSetting setting;
    object->SetActive(true);
    applier->Apply(&setting);
    EXPECT_EQ(label->FontAsset(), nullptr);
    EXPECT_EQ(label->FontMaterial(), nullptr);
    EXPECT_EQ(label->FontSize(), 0);
    EXPECT_EQ(label->FontSizeMin(), 0);
    EXPECT_EQ(label->FontSizeMax(), 0);
    EXPECT_FALSE(label->EnableAutoSizing());
    EXPECT_EQ(label->GetColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(label->Alignment(), TextAlignment::TopLeft);
    EXPECT_FALSE(label->EnableWordWrapping());
    EXPECT_EQ(label->OverflowMode(), TextOverflowMode::Overflow);
    EXPECT_EQ(label->Style(), FontStyle::Regular);
}

TEST_F(TextFontSettingApplierTest, AppliesAtCreationAndKeepsAGivenSetting)
{
    object->SetActive(true);
    EXPECT_EQ(label->FontSize(), 30); // nothing to apply yet
    TextFontSetting small;
    SwitchOff(small);
    small.fontSize.isActive = true;
    small.fontSize.value = 12;
    // Stores a pointer to the setting, so small must outlive its use by the applier.
    applier->Apply(&small);
    EXPECT_EQ(applier->Setting(), &small);
    // Changed by hand so that the 12 after the next Apply must come from the remembered setting.
    label->SetFontSize(50);
    applier->Apply();
    EXPECT_EQ(label->FontSize(), 12);

    SceneObject* other = SceneObject::Create("Other");
    other->SetActive(false);
    auto* created = other->AddComponent<TextFontSettingApplier>();
    EXPECT_NE(other->GetComponent<RichTextLabel>(), nullptr); // added with the applier
    created->Apply(&small);
    // Overwrites whatever the call before it wrote, so the 12 seen at the end has to come from
    // activation.
    other->GetComponent<RichTextLabel>()->SetFontSize(40);
    other->SetActive(true);
    EXPECT_EQ(other->GetComponent<RichTextLabel>()->FontSize(), 12);
}

} // namespace
