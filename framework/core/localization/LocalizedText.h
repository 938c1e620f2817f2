#pragma once

#include "engine/core/Behaviour.h"
#include "framework/core/localization/LocalizedString.h"

namespace Engine
{
class PlainTextLabel;
}

namespace Zemu::Localization
{

/// Shows a localized text on the plain UI text of its object, following every language change.
class LocalizedText : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<LocalizedText>& type);

    LocalizedString& LocaString() { return m_locaString; }

protected:
    void Awake() override;

private:
    LocalizedString m_locaString;
    Engine::PlainTextLabel* m_linkedText = nullptr;
};

} // namespace Zemu::Localization
