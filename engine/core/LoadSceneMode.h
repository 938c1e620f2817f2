#pragma once

namespace Engine
{

/// Single replaces every loaded scene; Additive adds the scene beside them.
enum class LoadSceneMode
{
    Single,
    Additive,
};

} // namespace Engine
