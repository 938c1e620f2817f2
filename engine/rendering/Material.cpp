/*
 * Stores a material's named properties in one map per kind and fills them from JSON. Parse checks
 * the shape of the document first and then passes each entry to the setters. Reading comes in two
 * forms: the Get methods warn about an unset name and then return what the Or methods give, while
 * the Or methods stay silent and return the caller's fallback.
 */
#include "engine/rendering/Material.h"

#include "engine/diagnostics/Log.h"
#include "engine/text/Json.h"

namespace Engine
{
namespace
{

// Returns a copy, so a temporary may be passed as fallback. Looking up with find leaves the map
// unchanged when the name is unset.
template <class Map, class Value>
Value Lookup(const Map& map, const std::string& name, const Value& fallback)
{
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

/// Four numbers of a JSON array (missing ones keep fallback's); none when stored is no array of numbers.
std::optional<Vector4> ReadChannels(const Json& stored, Vector4 fallback)
{
    // The size limit also keeps the index below within the four channel pointers. An empty array
    // passes and gives the fallback as it is.
    if (!stored.is_array() || stored.size() > 4)
        return std::nullopt;
    // The pointers lead into the by-value parameter, so numbers overwrite it in place: [1, 0.5]
    // over (0, 0, 0, 1) gives (1, 0.5, 0, 1).
    float* channels[] = {&fallback.x, &fallback.y, &fallback.z, &fallback.w};
    for (std::size_t i = 0; i < stored.size(); ++i)
    {
        if (!stored[i].is_number())
            return std::nullopt;
        *channels[i] = stored[i].get<float>();
    }
    return fallback;
}

/// The member name of document, an empty object when it is missing; none when it is no object.
std::optional<Json> Section(const Json& document, const char* name)
{
    // The document must already be an object, which Parse checks before calling. A member stored
    // as null is present but no object, so it gives none.
    Json section = document.value(name, Json::object());
    return section.is_object() ? std::optional<Json>(std::move(section)) : std::nullopt;
}

} // namespace

Material::Material(std::string name, std::string shader) : Asset(std::move(name)), m_shader(std::move(shader))
{
}

// The maps are copied, so later changes to the clone leave this material alone. Cloning a clone
// adds the suffix a second time.
std::unique_ptr<Material> Material::Clone() const
{
    auto copy = std::make_unique<Material>(Name() + " (Instance)", m_shader);
    copy->m_colors = m_colors;
    copy->m_floats = m_floats;
    copy->m_vectors = m_vectors;
    return copy;
}

Result<std::unique_ptr<Material>> Material::Parse(const std::string& name, std::string_view json)
{
    using Parsed = Result<std::unique_ptr<Material>>;
    Result<Json> document = JsonText::Parse(json);
    if (!document)
        return Parsed::Failure("not JSON: " + document.Error());
    if (!document->is_object())
        return Parsed::Failure("not a JSON object");
    std::optional<Json> colors = Section(*document, "colors"), floats = Section(*document, "floats"),
                        vectors = Section(*document, "vectors");
    // A bad section or entry fails the whole parse; the caller gets a complete material or a
    // reason, not a half-filled one.
    if (!colors || !floats || !vectors)
        return Parsed::Failure("\"colors\", \"floats\" and \"vectors\" must be objects");
    auto shader = document->find("shader");
    if (shader != document->end() && !shader->is_string())
        return Parsed::Failure("\"shader\" must be a text");
    auto material = std::make_unique<Material>(name, shader == document->end() ? std::string(DEFAULT_SHADER)
                                                                               : shader->get<std::string>());
    for (const auto& [key, stored] : colors->items())
    {
        // A missing alpha counts as 1, so [1, 0, 0] is opaque red. Vectors below fill missing
        // numbers with 0 instead.
        std::optional<Vector4> channels = ReadChannels(stored, {0, 0, 0, 1});
        if (!channels)
            return Parsed::Failure("the colour '" + key + "' is not a list of up to four numbers");
        material->SetColor(key, Color(*channels));
    }
    for (const auto& [key, stored] : floats->items())
    {
        if (!stored.is_number())
            return Parsed::Failure("the float '" + key + "' is not a number");
        material->SetFloat(key, stored.get<float>());
    }
    for (const auto& [key, stored] : vectors->items())
    {
        std::optional<Vector4> channels = ReadChannels(stored, {0, 0, 0, 0});
        if (!channels)
            return Parsed::Failure("the vector '" + key + "' is not a list of up to four numbers");
        material->SetVector(key, *channels);
    }
    return Parsed(std::move(material));
}

bool Material::HasProperty(const std::string& name) const
{
    // The kinds have separate maps, so one name can be set in several, and a true result does not
    // tell which getter will find it.
    return m_colors.count(name) || m_floats.count(name) || m_vectors.count(name);
}

Color Material::GetColor(const std::string& name) const
{
    // The check only decides whether to warn; the fallback comes from ColorOr. The float and
    // vector getters work the same way.
    if (!m_colors.count(name))
        Log::Warning("Material '" + Name() + "' has no colour property '" + name + "'.", this);
    return ColorOr(name, Color::Clear());
}

float Material::GetFloat(const std::string& name) const
{
    if (!m_floats.count(name))
        Log::Warning("Material '" + Name() + "' has no float property '" + name + "'.", this);
    return FloatOr(name, 0.0f);
}

Vector4 Material::GetVector(const std::string& name) const
{
    if (!m_vectors.count(name))
        Log::Warning("Material '" + Name() + "' has no vector property '" + name + "'.", this);
    return VectorOr(name, Vector4());
}

Color Material::MainColor() const
{
    // An unset main colour is a normal case, so this takes the silent path; white leaves a tint
    // unchanged.
    return ColorOr(COLOR, Color::White());
}

Color Material::ColorOr(const std::string& name, const Color& fallback) const
{
    return Lookup(m_colors, name, fallback);
}

float Material::FloatOr(const std::string& name, float fallback) const
{
    return Lookup(m_floats, name, fallback);
}

Vector4 Material::VectorOr(const std::string& name, const Vector4& fallback) const
{
    return Lookup(m_vectors, name, fallback);
}

} // namespace Engine
