/*
 * Keeps 32 layer names and one 32-bit collision mask per layer, and can fill both from JSON text.
 * Project() reads and parses the file, and falls back to the default constructor on failure. Parse
 * stores the names first and only then clears collision bits, because it finds the layers of each
 * ignored pair by name. SetCollision writes both halves of the matrix, so Collides gives the same
 * answer in either argument order.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/text/Json.h"

namespace Engine
{
namespace
{

bool InRange(int layer)
{
    return layer >= 0 && layer < PhysicsLayers::Count;
}

Result<PhysicsLayers> Fail(const std::string& why)
{
    return Result<PhysicsLayers>::Failure("PhysicsLayers: " + why);
}

} // namespace

PhysicsLayers::PhysicsLayers()
{
    // All 32 bits are set, so unnamed layers collide too until SetCollision clears a bit.
    m_masks.fill(~std::uint32_t{0});
    m_names[0] = "Default";
    m_names[2] = "Ignore Raycast";
}

const PhysicsLayers& PhysicsLayers::Project()
{
    // The lambda runs once, when this static is initialised, so later edits of the file go unseen.
    static const PhysicsLayers project = []
    {
        std::string path = AssetFolders::Resources() + "/PhysicsLayers.json";
        Result<std::string> text = FileSystem::ReadAllText(path);
        Result<PhysicsLayers> parsed =
            text ? Parse(*text) : Fail("'" + path + "' can't be read: " + text.Error());
        if (!parsed)
        {
            Log::Error(parsed.Error() + " The built-in layers are used instead.");
            return PhysicsLayers();
        }
        return parsed.Value();
    }();
    return project;
}

Result<PhysicsLayers> PhysicsLayers::Parse(std::string_view json)
{
    Result<Json> document = JsonText::Parse(json);
    if (!document)
        return Fail(document.Error());
    if (!document->is_object() || !document->contains("layers") || !(*document)["layers"].is_array())
        return Fail("the text needs an object with a \"layers\" array.");
    PhysicsLayers layers;
    // Drops the constructor's two names, so a layer the text leaves out ends up unnamed. The masks
    // stay full.
    layers.m_names.fill({});
    for (const Json& entry : (*document)["layers"])
    {
        if (!entry.is_object() || !entry.contains("index") || !entry["index"].is_number_integer() ||
            !entry.contains("name") || !entry["name"].is_string())
            return Fail("each layer needs an integer \"index\" and a text \"name\".");
        int index = entry["index"].get<int>();
        if (!InRange(index))
            return Fail("the layer index " + std::to_string(index) + " is not in 0 .. 31.");
        // When an index is listed twice, the later name replaces the earlier one.
        layers.m_names[static_cast<std::size_t>(index)] = entry["name"].get<std::string>();
    }
    if (!document->contains("ignoredCollisions"))
        return layers;
    const Json& ignored = (*document)["ignoredCollisions"];
    if (!ignored.is_array())
        return Fail("\"ignoredCollisions\" must be an array of pairs of layer names.");
    for (const Json& pair : ignored)
    {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            return Fail("\"ignoredCollisions\" must be an array of pairs of layer names.");
        // Two layers with the same name resolve to the lower index, and an empty name gives -1,
        // which is refused below.
        int a = layers.IndexOf(pair[0].get<std::string>());
        int b = layers.IndexOf(pair[1].get<std::string>());
        if (a < 0 || b < 0)
            return Fail("the pair [\"" + pair[0].get<std::string>() + "\", \"" + pair[1].get<std::string>() +
                        "\"] names a layer that is not defined.");
        layers.SetCollision(a, b, false);
    }
    return layers;
}

const std::string& PhysicsLayers::Name(int layer) const
{
    // Name returns a reference, so the empty answer has to outlive the call.
    static const std::string none;
    return InRange(layer) ? m_names[static_cast<std::size_t>(layer)] : none;
}

int PhysicsLayers::IndexOf(std::string_view name) const
{
    // Unnamed layers hold empty strings; without this test an empty name would find the first of
    // them.
    if (name.empty())
        return -1;
    for (int layer = 0; layer < Count; ++layer)
        if (m_names[static_cast<std::size_t>(layer)] == name)
            return layer;
    return -1;
}

void PhysicsLayers::SetName(int layer, std::string name)
{
    if (InRange(layer))
        m_names[static_cast<std::size_t>(layer)] = std::move(name);
}

bool PhysicsLayers::Collides(int layerA, int layerB) const
{
    return InRange(layerA) && InRange(layerB) && ((CollisionMask(layerA) >> layerB) & 1u) != 0;
}

void PhysicsLayers::SetCollision(int layerA, int layerB, bool collide)
{
    if (!InRange(layerA) || !InRange(layerB))
        return;
    // For layers 3 and 5 with collide false, this clears bit 5 in mask 3 and bit 3 in mask 5.
    auto set = [&](int layer, int other)
    {
        std::uint32_t bit = std::uint32_t{1} << other;
        std::uint32_t& mask = m_masks[static_cast<std::size_t>(layer)];
        mask = collide ? (mask | bit) : (mask & ~bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const
{
    return InRange(layer) ? m_masks[static_cast<std::size_t>(layer)] : 0u;
}

} // namespace Engine
