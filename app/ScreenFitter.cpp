/*
 * Compares the screen size with the last one fitted on each frame and, on a change, adjusts the
 * canvas matchers first and the level grids after them.
 */
#include "app/ScreenFitter.h"

#include "game/board/LevelGrid.h"
#include "game/menus/CanvasAspectMatcher.h"

#include "engine/core/SceneManager.h"
#include "engine/rendering/Screen.h"

namespace
{

Engine::Vector2Int ScreenSize()
{
    return {Engine::Screen::Width(), Engine::Screen::Height()};
}

} // namespace

void ScreenFitter::Describe(Engine::TypeBuilder<ScreenFitter>& type)
{
    type.Base<Engine::Behaviour>();
}

void ScreenFitter::Update()
{
    Engine::Vector2Int size = ScreenSize();
    if (size == m_fittedSize)
        return;
    // Without this store the scene would be searched and refitted on every frame.
    m_fittedSize = size;
    for (CanvasAspectMatcher* matcher : Engine::SceneManager::FindObjectsOfType<CanvasAspectMatcher>())
        matcher->MatchCamera();
    for (LevelGrid* grid : Engine::SceneManager::FindObjectsOfType<LevelGrid>())
        grid->Refit();
}
