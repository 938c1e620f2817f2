#pragma once

#include "engine/base/TypeName.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/reflection/JsonSerializer.h"
#include "engine/text/JsonConverterOf.h"

#include <memory>

namespace Zemu::IO
{

/// Converters that write colours as objects of their channels, and adding converters to the global JSON
/// settings once.
class JsonConverters
{
public:
    /// A colour of four floats as {"r", "g", "b", "a"}. Reading takes the first four floating-point
    /// numbers up to the end of the object, whatever their member names; integers are skipped.
    class ColorConverter : public Engine::JsonConverterOf<Engine::Color>
    {
    public:
        Engine::Json Write(const Engine::Color& value) const override;
        Engine::Color Read(Engine::JsonTokenReader& reader) const override;
    };

    /// A colour of four bytes as {"r", "g", "b", "a"} of integers 0 to 255. Reading takes the first four
    /// integers, each cut to its lowest 8 bits; floating-point numbers are skipped.
    class Color32Converter : public Engine::JsonConverterOf<Engine::Color32>
    {
    public:
        Engine::Json Write(const Engine::Color32& value) const override;
        Engine::Color32 Read(Engine::JsonTokenReader& reader) const override;
    };

    /// Makes sure the global JSON settings hold a converter of type T.
    template <class T>
    static void TryAddConverter()
    {
        const std::string& name = Engine::TypeName::QualifiedOf<T>();
        Engine::Log::Info("Try add converter '" + name + "'");
        Engine::JsonSerializerSettings& settings = Engine::JsonSerializer::DefaultSettings();
        for (const auto& converter : settings.converters)
            if (dynamic_cast<const T*>(converter.get()))
                return;
        settings.converters.push_back(std::make_shared<T>());
        Engine::Log::Info("Added converter '" + name + "'");
    }
};

} // namespace Zemu::IO
