#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine
{

/// Type names as messages and log prefixes print them, read from the compiler's type information.
/// Built-in types use the platform's short names ("Int32", "String", "List<T>"); class templates
/// read "Name<A, B>"; pointers, references and cv-qualifiers give the pointee's name.
/// Results are cached per type and stay valid for the program's life; all functions are thread-safe.
class TypeName
{
public:
    // Names of a type known at compile time
    /// The bare name with generic arguments: "SingleOrList<Color>".
    template <class T>
    static const std::string& Of()
    {
        static const std::string& name = Of(typeid(T));
        return name;
    }
    /// The name without namespace or generic arguments: "SingleOrList".
    template <class T>
    static const std::string& BareOf()
    {
        static const std::string& name = BareOf(typeid(T));
        return name;
    }
    /// The namespace-qualified name with dots, arguments qualified too: "Zemu.SingleOrList<Engine.Color>".
    template <class T>
    static const std::string& QualifiedOf()
    {
        static const std::string& name = QualifiedOf(typeid(T));
        return name;
    }

    // Names of a type known at run time (for instance typeid(*component))
    static const std::string& Of(const std::type_info& type);
    static const std::string& Of(std::type_index type);
    static const std::string& BareOf(const std::type_info& type);
    static const std::string& BareOf(std::type_index type);
    static const std::string& QualifiedOf(const std::type_info& type);
    static const std::string& QualifiedOf(std::type_index type);
};

} // namespace Engine
