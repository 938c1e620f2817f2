#include "engine/input/Input.h"

namespace Engine
{
namespace
{

Vector2& Pointer()
{
    static Vector2 position;
    return position;
}

} // namespace

Vector3 Input::MousePosition()
{
    return Vector3(Pointer());
}

void Input::SetMousePosition(const Vector2& position)
{
    Pointer() = position;
}

} // namespace Engine
