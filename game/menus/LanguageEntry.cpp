/*
 * Fills one language row: the enum member's name becomes the readable label and, without added
 * blanks, the key of the flag picture.
 */
#include "game/menus/LanguageEntry.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <regex>

void LanguageEntry::Describe(Engine::TypeBuilder<LanguageEntry>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_text", &LanguageEntry::m_text)
        .Field("_flag", &LanguageEntry::m_flag);
}

std::string LanguageEntry::DisplayName(Zemu::Localization::Language language)
{
    // \B matches only inside a word, so the first capital gets no blank while each later one does:
    // "ABC" would become "A B C". Being static, the pattern is compiled only once.
    static const std::regex innerCapital(R"((\B[A-Z]))");
    return std::regex_replace(Engine::EnumInfo::ToString(language), innerCapital, " $1");
}

void LanguageEntry::Init(Zemu::Localization::Language language)
{
    if (Engine::RichTextLabel* text = m_text.Get())
        text->SetText(DisplayName(language));
    Engine::Image* flag = m_flag.Get();
    if (!flag || !flag->GetSceneObject()->ActiveSelf())
        return;
    // The path takes the raw member name, as in "Language/Sprites/SerboCroatian". When nothing
    // loads, the image keeps the sprite it had.
    std::string name = Engine::EnumInfo::ToString(language);
    if (auto* picture = Engine::Resources::TryLoad<Engine::Sprite>(Engine::Format(FLAG_PATH, name)))
        flag->SetSprite(picture);
    else
        Engine::Log::Warning(Engine::Format("No Flag Sprite for language '{0}'!", name));
}
