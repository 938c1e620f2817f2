#include "game/tutorial/TutorialManager.h"

#include "engine/reflection/FieldCodec.h"

void TutorialManager::Describe(Engine::TypeBuilder<TutorialManager>& type)
{
    type.Base<Zemu::XSingletonBehaviour<TutorialManager>>();
}

void TutorialManager::ShowTutorial()
{
    m_isTeaching = true;
}

void TutorialManager::StopTutorial()
{
    m_isTeaching = false;
}

void TutorialManager::OnDisable()
{
    StopTutorial();
}
