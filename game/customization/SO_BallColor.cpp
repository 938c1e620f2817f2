/*
 * Registers the ball colour's own stored field on top of those of its base item.
 */
#include "game/customization/SO_BallColor.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

void SO_BallColor::Describe(Engine::TypeBuilder<SO_BallColor>& type)
{
    type.Base<SO_CustomizationItem>().Field("_color", &SO_BallColor::m_color);
}
