#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Engine
{
class Transform;
}

namespace Brindlet::UI
{
class ScrollList;
}

/// The options menu: rows for the language menu, sound, music and the credits.
class OptionsMenu : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<OptionsMenu>& type);

    /// Acts on the selected row: opens the language or credits menu, or switches sound or music.
    void OnSelect();

private:
    Engine::Ref<Brindlet::UI::ScrollList> m_scrollList;
    Engine::Ref<Engine::Transform> m_languageSwitchMenu;
    Engine::Ref<Engine::Transform> m_soundToggle;
    Engine::Ref<Engine::Transform> m_musicToggle;
    Engine::Ref<Engine::Transform> m_creditsMenu;
};
