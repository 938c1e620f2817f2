#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine
{

class Object;

/// Turns object references into stored values while fields are written.
class SerializeContext
{
public:
    virtual ~SerializeContext() = default;
    /// The stored form of a reference to target (null for no object).
    virtual nlohmann::json WriteReference(const Object* target) = 0;
};

/// Turns stored references back into objects while fields are read.
class DeserializeContext
{
public:
    virtual ~DeserializeContext() = default;
    /// The object a stored reference names, or null when it names none or cannot be found.
    virtual Object* ReadReference(const nlohmann::json& stored) = 0;
};

} // namespace Engine
