#pragma once

#include "engine/text/Json.h"

#include <cstddef>
#include <vector>

namespace Engine
{

/// The kinds of token a JSON value is made of, in the order a streaming reader meets them.
enum class JsonToken
{
    None,
    StartObject,
    PropertyName,
    EndObject,
    StartArray,
    EndArray,
    Integer,
    Float,
    String,
    Boolean,
    Null,
};

/// Reads one JSON value token by token, as a streaming reader would: it starts on the value's first token
/// and never reads past the value's last one.
class JsonTokenReader
{
public:
    explicit JsonTokenReader(const Json& value);

    /// Moves to the next token; false (and the token None) once the value has no more.
    bool Read();
    JsonToken TokenType() const;
    /// The current token's value: the member name for PropertyName, the number, text or truth value for
    /// plain tokens, null otherwise.
    const Json& Value() const;

private:
    struct Token
    {
        JsonToken type;
        Json value;
    };
    void Flatten(const Json& value);

    std::vector<Token> m_tokens;
    std::size_t m_position = 0;
};

} // namespace Engine
