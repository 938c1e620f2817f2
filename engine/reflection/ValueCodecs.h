/*
 * Instantiates a codec for each listed math type through ENGINE_CHANNEL_CODEC, which takes the
 * type, the C++ type of one channel and pointers to the members that hold the channels.
 */
#pragma once

// Stored forms of the engine's value types: arrays of their channels.

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/FieldCodec.h"

#include <cstdint>

namespace Engine
{

// The channel type matches the members: int for the Int vectors, std::uint8_t for Color32, float
// for the others. Rect lists its origin and size, not two corners.
ENGINE_CHANNEL_CODEC(Vector2, float, &Vector2::x, &Vector2::y)
ENGINE_CHANNEL_CODEC(Vector3, float, &Vector3::x, &Vector3::y, &Vector3::z)
ENGINE_CHANNEL_CODEC(Vector4, float, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w)
ENGINE_CHANNEL_CODEC(Quaternion, float, &Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w)
ENGINE_CHANNEL_CODEC(Color, float, &Color::r, &Color::g, &Color::b, &Color::a)
ENGINE_CHANNEL_CODEC(Color32, std::uint8_t, &Color32::r, &Color32::g, &Color32::b, &Color32::a)
ENGINE_CHANNEL_CODEC(Vector2Int, int, &Vector2Int::x, &Vector2Int::y)
ENGINE_CHANNEL_CODEC(Vector3Int, int, &Vector3Int::x, &Vector3Int::y, &Vector3Int::z)
ENGINE_CHANNEL_CODEC(Rect, float, &Rect::x, &Rect::y, &Rect::width, &Rect::height)

} // namespace Engine
