/*
 * Converts colours to JSON objects and back, with floats or bytes as channels. Writing names the
 * channels, while reading goes through the shared ReadChannels, which walks the tokens and fills
 * channels by position. Each converter passes it a function that accepts one kind of number and
 * refuses other tokens, such as member names.
 */
#include "framework/services/io/JsonConverters.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace Zemu::IO
{
namespace
{

/// The float as the double of its shortest decimal text, so the file reads "0.1" and not
/// "0.10000000149011612".
double ShortestDouble(float value)
{
    // One byte is held back from to_chars, which writes no terminator, because strtod needs one.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc())
        return value;
    *end = '\0';
    // 0.1f becomes the text "0.1" and then the double nearest to 0.1, instead of the widened
    // float.
    return std::strtod(text, nullptr);
}

/// Reads the channels of the object that the reader stands on: each token the take function accepts
/// fills the next of the four channels, until the object (or the value) ends.
template <class Channel, class Take>
void ReadChannels(Engine::JsonTokenReader& reader, Channel (&channels)[4], Take take)
{
    // Counts accepted tokens only, so a refused token leaves no gap in the channels.
    int taken = 0;
    while (reader.Read())
    {
        if (reader.TokenType() == Engine::JsonToken::EndObject)
            break;
        // The count is tested before the index is used. Numbers after the fourth are still read
        // but dropped, so the reader moves on to the end of the object.
        if (taken < 4 && take(reader, channels[taken]))
            ++taken;
    }
}

} // namespace

Engine::Json JsonConverters::ColorConverter::Write(const Engine::Color& value) const
{
    Engine::Json stored = Engine::Json::object();
    stored["r"] = ShortestDouble(value.r);
    stored["g"] = ShortestDouble(value.g);
    stored["b"] = ShortestDouble(value.b);
    stored["a"] = ShortestDouble(value.a);
    return stored;
}

Engine::Color JsonConverters::ColorConverter::Read(Engine::JsonTokenReader& reader) const
{
    // Channels for which no number is found stay 0, alpha included.
    float channels[4] = {0, 0, 0, 0};
    ReadChannels(reader, channels,
                 [](const Engine::JsonTokenReader& token, float& channel)
                 {
                     if (token.TokenType() != Engine::JsonToken::Float)
                         return false;
                     channel = token.Value().get<float>();
                     return true;
                 });
    return Engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

Engine::Json JsonConverters::Color32Converter::Write(const Engine::Color32& value) const
{
    Engine::Json stored = Engine::Json::object();
    stored["r"] = value.r;
    stored["g"] = value.g;
    stored["b"] = value.b;
    stored["a"] = value.a;
    return stored;
}

Engine::Color32 JsonConverters::Color32Converter::Read(Engine::JsonTokenReader& reader) const
{
    std::uint8_t channels[4] = {0, 0, 0, 0};
    ReadChannels(reader, channels,
                 [](const Engine::JsonTokenReader& token, std::uint8_t& channel)
                 {
                     if (token.TokenType() != Engine::JsonToken::Integer)
                         return false;
                     const Engine::Json& number = token.Value();
                     // Unsigned numbers are fetched as such because they may exceed the signed
                     // range. A negative one wraps modulo 2^64, which keeps its low bits: -1 gives
                     // 255, and 300 gives 44.
                     std::uint64_t bits = number.is_number_unsigned()
                                              ? number.get<std::uint64_t>()
                                              : static_cast<std::uint64_t>(number.get<std::int64_t>());
                     channel = static_cast<std::uint8_t>(bits & 0xFF);
                     return true;
                 });
    return Engine::Color32(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace Zemu::IO
