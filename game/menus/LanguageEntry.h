#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "framework/core/localization/Language.h"

#include <string>

namespace Engine
{
class Image;
class RichTextLabel;
} // namespace Engine

/// A row of the language menu: the language's name and its flag.
class LanguageEntry : public Engine::Behaviour
{
public:
    /// The resource path of a language's flag picture, {0} being the language's member name.
    static constexpr const char* FLAG_PATH = "Language/Sprites/{0}";

    static void Describe(Engine::TypeBuilder<LanguageEntry>& type);

    /// Shows the language's member name with a blank before each inner capital ("Serbo Croatian") and,
    /// while the flag image's object is active, its flag picture (a missing one is warned about).
    void Init(Zemu::Localization::Language language);
    /// The member name with a blank before every capital that does not start a word.
    static std::string DisplayName(Zemu::Localization::Language language);

private:
    Engine::Ref<Engine::RichTextLabel> m_text;
    Engine::Ref<Engine::Image> m_flag;
};
