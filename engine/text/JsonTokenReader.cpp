/*
 * Walks the whole JSON value once, depth first, when the reader is built, and stores it as a flat
 * list of tokens. Reading afterwards only moves an index through that list. The tokens hold
 * copies, so the source value need not outlive the reader.
 */
#include "engine/text/JsonTokenReader.h"

namespace Engine
{
namespace
{

// Value returns a reference, so the null it gives past the end has to outlive the call.
const Json& NullValue()
{
    static const Json null;
    return null;
}

JsonToken PlainToken(const Json& value)
{
    switch (value.type())
    {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return JsonToken::Integer;
    case Json::value_t::number_float:
        return JsonToken::Float;
    case Json::value_t::string:
        return JsonToken::String;
    case Json::value_t::boolean:
        return JsonToken::Boolean;
    default:
        return JsonToken::Null;
    }
}

} // namespace

JsonTokenReader::JsonTokenReader(const Json& value)
{
    Flatten(value);
}

bool JsonTokenReader::Read()
{
    // The position stops at the token count, so further calls keep returning false.
    if (m_position < m_tokens.size())
        ++m_position;
    return m_position < m_tokens.size();
}

JsonToken JsonTokenReader::TokenType() const
{
    return m_position < m_tokens.size() ? m_tokens[m_position].type : JsonToken::None;
}

const Json& JsonTokenReader::Value() const
{
    return m_position < m_tokens.size() ? m_tokens[m_position].value : NullValue();
}

void JsonTokenReader::Flatten(const Json& value)
{
    if (value.is_object())
    {
        m_tokens.push_back({JsonToken::StartObject, Json()});
        for (const auto& [name, member] : value.items())
        {
            // {"a":[1]} becomes StartObject, PropertyName "a", StartArray, Integer 1, EndArray,
            // EndObject.
            m_tokens.push_back({JsonToken::PropertyName, Json(name)});
            Flatten(member);
        }
        m_tokens.push_back({JsonToken::EndObject, Json()});
        return;
    }
    if (value.is_array())
    {
        m_tokens.push_back({JsonToken::StartArray, Json()});
        for (const Json& element : value)
            Flatten(element);
        m_tokens.push_back({JsonToken::EndArray, Json()});
        return;
    }
    m_tokens.push_back({PlainToken(value), value.is_primitive() && !value.is_null() ? value : Json()});
}

} // namespace Engine
