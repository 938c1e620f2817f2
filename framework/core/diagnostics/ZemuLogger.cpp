/*
 * Writes prefixed log lines, dumps described members as text and draws wireframe shapes from debug
 * lines. A dump starts in DumpMembers, which selects members by access; a field is stored as JSON
 * by FieldText and usually turned into text by JsonText, while a property supplies its own text.
 * The curved shapes are put together from DrawCircle arcs and single lines, the flat-sided ones
 * from lines between computed corners. The drawing calls keep no state here, so they can come in
 * any order.
 */
#include "framework/core/diagnostics/ZemuLogger.h"

#include "engine/base/EnumInfo.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/SerializeContext.h"
#include "engine/rendering/DebugLines.h"
#include "engine/text/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_set>

namespace Zemu::Helpers
{

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;

namespace
{

/// Directions shorter than this count as the zero vector.
constexpr float MIN_DIRECTION = 1e-5f;
/// Fields carrying this attribute are never written by the reflection dump.
constexpr const char* SECRET_ATTRIBUTE = "Secret";

// Replaces a tiny direction by an exact zero vector. Longer ones pass through without being
// normalized, so their length still counts for the caller.
Vector3 Cleaned(const Vector3& direction)
{
    return direction.Magnitude() < MIN_DIRECTION ? Vector3::Zero() : direction;
}

// Reflection dump: stored fields are written to JSON, then the JSON is read back as text.

/// Writes object references as their text, a missing one as JSON null.
class ReferenceTexts : public Engine::SerializeContext
{
public:
    nlohmann::json WriteReference(const Engine::Object* target) override
    {
        return Engine::IsAlive(target) ? nlohmann::json(Engine::PropertyInfo::ObjectText(target))
                                       : nlohmann::json(nullptr);
    }
};

/// A number that a float holds exactly in its shortest float form, any other in its shortest double form.
std::string FloatText(double value)
{
    // The range is tested before the cast because converting a double beyond float's range is
    // undefined. The round trip tells floats from doubles: 0.1f widened to a double survives it
    // and prints in the short float form, while the double 0.1 changes and keeps its double form.
    bool fitsFloat = std::isfinite(value) && std::fabs(value) <= FLT_MAX &&
                     static_cast<double>(static_cast<float>(value)) == value;
    return fitsFloat ? Engine::FormatArgument(static_cast<float>(value)).Write("")
                     : Engine::FormatArgument(value).Write("");
}

// Recurses through arrays and objects. Strings come out without quotes or escapes, so the result
// is for reading and cannot be parsed back. Object members appear sorted by key, as nlohmann::json
// keeps them, not in the order they were written.
std::string JsonText(const nlohmann::json& value)
{
    switch (value.type())
    {
    case nlohmann::json::value_t::null:
        return Engine::PropertyInfo::NULL_TEXT;
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    case nlohmann::json::value_t::boolean:
        return Engine::FormatArgument(value.get<bool>()).Write("");
    case nlohmann::json::value_t::number_integer:
        return std::to_string(value.get<long long>());
    case nlohmann::json::value_t::number_unsigned:
        return std::to_string(value.get<unsigned long long>());
    case nlohmann::json::value_t::number_float:
        return FloatText(value.get<double>());
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::object:
    {
        bool isObject = value.is_object();
        std::string text = isObject ? "{" : "[";
        // Empty before the first item and a comma afterwards, so [1,2] becomes "[1, 2]" and an
        // empty array "[]".
        const char* separator = "";
        for (auto it = value.begin(); it != value.end(); ++it)
        {
            // Calling key() on an array iterator throws, so it is evaluated for objects only.
            text += separator + (isObject ? it.key() + ": " : std::string()) + JsonText(*it);
            separator = ", ";
        }
        return text + (isObject ? "}" : "]");
    }
    default:
        return value.dump();
    }
}

/// The engine value types stored as arrays of channels, by whether their channels are whole numbers.
bool IsChannelType(std::type_index type, bool& whole)
{
    static const std::unordered_set<std::type_index> floats = {
        typeid(Engine::Vector2), typeid(Engine::Vector3), typeid(Engine::Vector4), typeid(Engine::Quaternion),
        typeid(Engine::Color)};
    static const std::unordered_set<std::type_index> wholes = {
        typeid(Engine::Vector2Int), typeid(Engine::Vector3Int), typeid(Engine::Color32)};
    // Written on every call, but it tells something about the type only when the function returns
    // true.
    whole = wholes.contains(type);
    return whole || floats.contains(type);
}

// Tries the most specific form first: an enum's name, then the channel form, then plain JSON text.
// The checks on the stored shape let an enum not written as an integer, or a channel type not
// written as an array, fall through to JsonText.
std::string FieldText(const Engine::FieldInfo& field, const void* owner)
{
    ReferenceTexts references;
    nlohmann::json stored = field.Write(owner, references);
    const Engine::EnumInfo* enumInfo = Engine::EnumInfo::Find(field.ValueType());
    if (enumInfo && stored.is_number_integer())
        return enumInfo->ToString(stored.get<long long>());
    bool whole = false;
    if (IsChannelType(field.ValueType(), whole) && stored.is_array())
        return Engine::PropertyInfo::ChannelsText(stored.get<std::vector<double>>(), whole);
    return JsonText(stored);
}

// Every access level other than Public counts as NonPublic. With flags All (3) a private member
// gives 3 & 2 = 2 and is listed; with Public (1) it gives 0 and is left out.
bool Listed(Engine::FieldAccess access, ZemuLogger::MemberFlags flags)
{
    auto wanted = access == Engine::FieldAccess::Public ? ZemuLogger::MemberFlags::Public
                                                        : ZemuLogger::MemberFlags::NonPublic;
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

} // namespace

std::string ZemuLogger::FormatDebugPrefix(std::string className)
{
    return className;
}

// Members are read through an untyped address, so owner must point at an object whose exact type
// is type. ClassToString ensures this for polymorphic objects by pairing dynamic_cast to void with
// typeid of the object.
std::string ZemuLogger::DumpMembers(const void* owner, std::type_index type, MemberFlags bindingFlags)
{
    const Engine::TypeInfo* info = Engine::TypeInfo::Find(type);
    std::string text = "<b>" + (info ? info->Name() : Engine::TypeName::Of(type)) + ":</b>\n";
    text += "<b>--- Fields -----------------</b>\n";
    if (info)
        for (const Engine::FieldInfo* field : info->Fields())
            if (Listed(field->Access(), bindingFlags) && !field->HasAttribute(SECRET_ATTRIBUTE))
                text += field->Name() + " - " + FieldText(*field, owner) + "\n";
    text += "<b>--- Properties -------------</b>\n";
    if (info)
        for (const Engine::PropertyInfo* property : info->Properties())
            if (Listed(property->Access(), bindingFlags))
                text += property->Name() + " - " + property->ReadText(owner) + "\n";
    return text;
}

void ZemuLogger::Write(Engine::LogLevel level, const std::string& prefix, std::string_view message,
                       const Engine::Object* context)
{
    // The blank is added even when the prefix is empty.
    Engine::Log::Write(level, prefix + " " + std::string(message), context);
}

void ZemuLogger::DrawTransformAxes(const Engine::Transform& transform, float duration)
{
    DrawAxes(transform.Position(), transform.Right(), transform.Up(), transform.Forward(), duration);
}

void ZemuLogger::DrawAxes(const Vector3& position, const Vector3& right, const Vector3& up,
                          const Vector3& forward, float duration)
{
    // Right is red, up green and forward blue.
    Engine::DebugLines::DrawRay(position, Cleaned(right), Color(1, 0, 0, 1), duration);
    Engine::DebugLines::DrawRay(position, Cleaned(up), Color(0, 1, 0, 1), duration);
    Engine::DebugLines::DrawRay(position, Cleaned(forward), Color(0, 0, 1, 1), duration);
}

// The extents are half sizes: (2, 1) gives a rectangle of 4 by 2. It is laid out in the local XZ
// plane, with extents.y along z, and then turned so that up meets the normal.
void ZemuLogger::DrawRect(const Vector3& center, const Engine::Vector2& extents, const Vector3& normal,
                          const Color& color, float duration)
{
    Quaternion toNormal = Quaternion::FromToRotation(Vector3::Up(), Cleaned(normal));
    auto corner = [&](float x, float y) { return center + toNormal * Vector3(x, 0, y); };
    // The corners follow the outline, so neighbours in the array share an edge; the modulo below
    // joins the last one to the first.
    Vector3 corners[] = {corner(extents.x, extents.y), corner(-extents.x, extents.y),
                         corner(-extents.x, -extents.y), corner(extents.x, -extents.y)};
    for (int i = 0; i < 4; ++i)
        Engine::DebugLines::DrawLine(corners[i], corners[(i + 1) % 4], color, duration);
}

void ZemuLogger::DrawBox(const Vector3& center, const Vector3& extents, const Color& color, float duration)
{
    DrawBox(center, extents, Quaternion::Identity(), color, duration);
}

void ZemuLogger::DrawBox(const Vector3& center, const Vector3& extents, const Quaternion& rotation,
                         const Color& color, float duration)
{
    // The index bits choose the signs: 1 for x, 2 for y, 4 for z. Index 5 is 4 + 1, so it gives
    // (+x, -y, +z).
    auto corner = [&](int index)
    {
        Vector3 local((index & 1) ? extents.x : -extents.x, (index & 2) ? extents.y : -extents.y,
                      (index & 4) ? extents.z : -extents.z);
        return center + rotation * local;
    };
    // Two corners share an edge when their indices differ in one bit. Going only from a clear bit
    // to a set one draws each of the 12 edges once: corner 0 starts three, corner 7 none.
    for (int from = 0; from < 8; ++from)
        for (int bit : {1, 2, 4})
            if (!(from & bit))
                Engine::DebugLines::DrawLine(corner(from), corner(from | bit), color, duration);
}

// The firstPoint argument is an offset from center, not a position. The arc starts there and turns
// about normal, so the offset must be perpendicular to normal for its length to be the radius.
void ZemuLogger::DrawCircle(const Vector3& center, const Vector3& firstPoint, const Vector3& normal,
                            const Color& color, float duration, float degrees, int samples)
{
    degrees = std::clamp(degrees, 0.0f, 360.0f);
    // The samples argument counts segments of a full circle, and an arc gets its share rounded up.
    // With 16 samples, 100 degrees gives 4.44, so 5 segments of 20 degrees.
    int segments = static_cast<int>(std::ceil(degrees / 360.0f * static_cast<float>(samples)));
    // Zero degrees or a sample count of zero or less draws nothing, which also keeps the division
    // below from dividing by zero.
    if (segments <= 0)
        return;
    Vector3 axis = Cleaned(normal);
    auto point = [&](int k)
    {
        // Each point is turned directly from firstPoint, so rounding errors do not add up along
        // the arc.
        return center +
               Quaternion::AngleAxis(degrees / static_cast<float>(segments) * static_cast<float>(k), axis) *
                   firstPoint;
    };
    Vector3 previous = point(0);
    for (int k = 1; k <= segments; ++k)
    {
        Vector3 next = point(k);
        Engine::DebugLines::DrawLine(previous, next, color, duration);
        previous = next;
    }
}

// Draws three great circles, one about each axis. Each start offset is perpendicular to its
// circle's axis, as DrawCircle needs.
void ZemuLogger::DrawSphere(const Vector3& center, float radius, const Color& color, float duration,
                            int samples)
{
    DrawCircle(center, Vector3::Right() * radius, Vector3::Up(), color, duration, 360, samples);
    DrawCircle(center, Vector3::Up() * radius, Vector3::Forward(), color, duration, 360, samples);
    DrawCircle(center, Vector3::Forward() * radius, Vector3::Right(), color, duration, 360, samples);
}

// The points p1 and p2 are the centres of the round ends, so the capsule reaches one radius beyond
// each.
void ZemuLogger::DrawCapsule(const Vector3& p1, const Vector3& p2, float radius, const Color& color,
                             float duration)
{
    Vector3 a = (p2 - p1).Normalized();
    // Subtracts from up its part along the axis a. For a horizontal axis that part is zero, so u
    // points straight up and v lies level, across the axis.
    Vector3 u = (Vector3::Up() - a * Vector3::Dot(Vector3::Up(), a)).Normalized();
    Vector3 v = Vector3::Cross(u, a).Normalized();
    for (const Vector3& side : {u * radius, u * -radius, v * radius, v * -radius})
        Engine::DebugLines::DrawLine(p2 + side, p1 + side, color, duration);
    // Each end gets a full ring and two half circles crossing over its cap. The axis signs decide
    // which way the halves bulge: Cross(u, v) is -a, so those at p1 curve away from p2, and those
    // at p2 curve along a. Flipping a sign would fold an arc into the body.
    DrawCircle(p1, u * radius, -a, color, duration, 360);
    DrawCircle(p1, v * radius, u, color, duration, 180);
    DrawCircle(p1, u * radius, -v, color, duration, 180);
    DrawCircle(p2, u * radius, a, color, duration, 360);
    DrawCircle(p2, u * radius, v, color, duration, 180);
    DrawCircle(p2, v * radius, -u, color, duration, 180);
}

// Draws a flat sector, not a solid cone; the length of forward is its radius.
void ZemuLogger::DrawViewCone(const Vector3& center, const Vector3& forward, const Vector3& normal,
                              float viewAngle, const Color& color, float duration, int samples)
{
    float angle = std::clamp(viewAngle, 0.0f, 360.0f);
    Vector3 axis = Cleaned(normal);
    // The angle is split evenly about forward: 90 degrees runs from -45 to 45. The arc below
    // starts at first and sweeps the whole angle about the same axis, so it ends at last, where
    // the second border line meets it.
    Vector3 first = Quaternion::AngleAxis(-angle / 2, axis) * forward;
    Vector3 last = Quaternion::AngleAxis(angle / 2, axis) * forward;
    DrawCircle(center, first, axis, color, duration, angle, samples);
    Engine::DebugLines::DrawLine(center, center + first, color, duration);
    Engine::DebugLines::DrawLine(center, center + last, color, duration);
}

void ZemuLogger::DrawViewCone(const Engine::Transform& transform, float size, float viewAngle,
                              const Color& color, float duration, int samples)
{
    // Scaling forward by size sets the radius, and the transform's up is the axis, so the sector
    // tilts with the transform.
    DrawViewCone(transform.Position(), transform.Forward() * size, transform.Up(), viewAngle, color, duration,
                 samples);
}

} // namespace Zemu::Helpers
