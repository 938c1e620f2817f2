#pragma once

#include "engine/reflection/TypeInfo.h"
#include "framework/core/localization/LocalizedString.h"
#include "game/tutorial/TutorialStep.h"

/// One step of the tutorial as the scene sets it: the line of text shown (may be empty) and what it asks.
struct TutorialMove
{
    static void Describe(Engine::TypeBuilder<TutorialMove>& type);

    Zemu::Localization::LocalizedString text;
    TutorialStep step = TutorialStep::None;
};
