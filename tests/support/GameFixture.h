#pragma once

#include "game/registration/GameTypes.h"

#include "support/CoreFixture.h"

namespace Support
{

/// The world of a game test: CoreFixture with the game's types registered too.
class GameFixture : public CoreFixture
{
protected:
    GameFixture() { RegisterGameTypes(); }
};

} // namespace Support
