#pragma once

#include "engine/base/Result.h"
#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

/// How something is drawn: a shader name and the named colour, float and vector properties the shader reads.
/// The shaders drawn here:
/// - DEFAULT_SHADER tints with "_Color" (white when unset).
/// - GRADIENT_SHADER tints bottom to top from "_Color1" to "_Color2".
/// - RIPPLE_SHADER (for Graphics::Blit) pushes the image's pixels outwards within a ring and lays a soft
///   bright ring over it: centre "_Center" (viewport x, y), "_Radius" and "_Thickness" in target heights.
/// Any other shader draws as the default one.
class Material : public Asset
{
public:
    static constexpr const char* DEFAULT_SHADER = "Sprites/Default";
    static constexpr const char* GRADIENT_SHADER = "Sprites/Gradient";
    static constexpr const char* RIPPLE_SHADER = "ImageEffects/Ripple";
    /// The main colour property.
    static constexpr const char* COLOR = "_Color";

    explicit Material(std::string name = {}, std::string shader = DEFAULT_SHADER);

    /// A material of the same shader and properties, named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;
    /// Reads {"shader": name, "colors": {"_Color": [r, g, b, a]}, "floats": {...}, "vectors": {...}};
    /// every member is optional; the reason when the text is no such object.
    static Result<std::unique_ptr<Material>> Parse(const std::string& name, std::string_view json);

    // Shader
    const std::string& Shader() const { return m_shader; }
    void SetShader(std::string shader) { m_shader = std::move(shader); }

    // Properties
    /// True when a colour, float or vector of that name is set.
    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, const Color& color) { m_colors[name] = color; }
    /// A property that is not set logs a warning and gives transparent black.
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    /// A property that is not set logs a warning and gives 0.
    float GetFloat(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value) { m_vectors[name] = value; }
    /// A property that is not set logs a warning and gives the zero vector.
    Vector4 GetVector(const std::string& name) const;
    /// "_Color", white when it is not set.
    Color MainColor() const;
    void SetMainColor(const Color& color) { SetColor(COLOR, color); }
    /// The colour of that name, or fallback when it is not set (no warning).
    Color ColorOr(const std::string& name, const Color& fallback) const;
    float FloatOr(const std::string& name, float fallback) const;
    Vector4 VectorOr(const std::string& name, const Vector4& fallback) const;

private:
    std::string m_shader;
    std::map<std::string, Color> m_colors;
    std::map<std::string, float> m_floats;
    std::map<std::string, Vector4> m_vectors;
};

} // namespace Engine
