/*
 * Chooses at compile time how a value becomes JSON and back, and wraps members and methods so that
 * they can be used without their static types. The codecs recurse: a list calls its element's
 * codec, and a described struct goes through its fields. MakeField and MakeMethod capture member
 * pointers in lambdas that take untyped owners or Object targets. Reading is lenient: a plain
 * value, list or struct stored as the wrong kind of JSON leaves the target unchanged, whereas
 * references and shared pointers are replaced on each read.
 */
#pragma once

// How stored field values become JSON and back. Included by the sources that describe types;
// a value type gains a stored form by specialising FieldCodec.

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflection/SerializeContext.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueOps.h"

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Engine
{

// Left undefined, so a type without a specialisation has no stored form and MakeField does not
// compile for it. Enable carries the conditions of the specialisations, which must not overlap:
// two that match equally well are ambiguous.
template <class V, class Enable = void>
struct FieldCodec;

/// Numbers, booleans and text are stored as themselves.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string>>>
{
    static nlohmann::json Write(const V& value, SerializeContext&) { return value; }
    static void Read(V& value, const nlohmann::json& stored, DeserializeContext&)
    {
        // The kind is tested before get(), which throws on a mismatch. Whole numbers and fractions
        // both pass is_number(), so a stored 2.7 read into an int gives 2.
        if constexpr (std::is_same_v<V, std::string>)
        {
            if (stored.is_string())
                value = stored.get<std::string>();
        }
        else if constexpr (std::is_same_v<V, bool>)
        {
            if (stored.is_boolean())
                value = stored.get<bool>();
        }
        else if (stored.is_number())
            value = stored.get<V>();
    }
};

/// Enums are stored as their number.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>>
{
    using Number = std::underlying_type_t<V>;
    static nlohmann::json Write(const V& value, SerializeContext&) { return static_cast<Number>(value); }
    static void Read(V& value, const nlohmann::json& stored, DeserializeContext&)
    {
        // Any whole number is taken, even one that names no enumerator; a fraction such as 1.5 is
        // passed over.
        if (stored.is_number_integer())
            value = static_cast<V>(stored.get<Number>());
    }
};

/// References to engine objects go through the context, which knows how to name them.
template <class T>
struct FieldCodec<Ref<T>>
{
    static nlohmann::json Write(const Ref<T>& value, SerializeContext& context)
    {
        return context.WriteReference(value.Get());
    }
    static void Read(Ref<T>& value, const nlohmann::json& stored, DeserializeContext& context)
    {
        // The cast gives null for an object of another type, so the reference ends up empty rather
        // than wrongly typed.
        value = Ref<T>(dynamic_cast<T*>(context.ReadReference(stored)));
    }
};

/// Lists are stored as arrays; reading replaces the whole list.
template <class E>
struct FieldCodec<std::vector<E>>
{
    static nlohmann::json Write(const std::vector<E>& value, SerializeContext& context)
    {
        // Made an array explicitly, so that an empty list is stored as [] and not as null, which
        // Read would skip.
        nlohmann::json stored = nlohmann::json::array();
        for (const E& element : value)
            stored.push_back(FieldCodec<E>::Write(element, context));
        return stored;
    }
    static void Read(std::vector<E>& value, const nlohmann::json& stored, DeserializeContext& context)
    {
        if (!stored.is_array())
            return;
        // Elements are read into a new list, so one of the wrong kind gets a default instead of
        // its old value, and the others keep their places: [1, true, 3] read as integers gives 1,
        // 0, 3.
        std::vector<E> read(stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i)
            FieldCodec<E>::Read(read[i], stored[i], context);
        value = std::move(read);
    }
};

/// Fixed-size arrays of floats (the engine's vectors and colours use this through their own codecs).
template <class E, std::size_t N>
struct FieldCodec<std::array<E, N>>
{
    static nlohmann::json Write(const std::array<E, N>& value, SerializeContext& context)
    {
        nlohmann::json stored = nlohmann::json::array();
        for (const E& element : value)
            stored.push_back(FieldCodec<E>::Write(element, context));
        return stored;
    }
    static void Read(std::array<E, N>& value, const nlohmann::json& stored, DeserializeContext& context)
    {
        // The length must match exactly: three stored elements leave an array of four untouched.
        // Elements are read in place, so unlike in a list one of the wrong kind keeps its old
        // value.
        if (!stored.is_array() || stored.size() != N)
            return;
        for (std::size_t i = 0; i < N; ++i)
            FieldCodec<E>::Read(value[i], stored[i], context);
    }
};

namespace Detail
{
/// A value that writes and reads its own stored form (listener lists).
template <class V>
concept StoresItself = requires(const V& value, V& target, SerializeContext& writing,
                                DeserializeContext& reading, const nlohmann::json& stored)
{
    {
        value.WriteStored(writing)
        } -> std::convertible_to<nlohmann::json>;
    target.ReadStored(stored, reading);
};
/// V has a stored form.
template <class V>
concept HasFieldCodec = requires(const V& value, V& target, SerializeContext& writing,
                                 DeserializeContext& reading, const nlohmann::json& stored)
{
    // Nothing runs here; it is enough that both calls are well formed.
    FieldCodec<V>::Write(value, writing);
    FieldCodec<V>::Read(target, stored, reading);
};
} // namespace Detail

/// Values that know their own stored form.
template <class V>
struct FieldCodec<V, std::enable_if_t<Detail::StoresItself<V>>>
{
    static nlohmann::json Write(const V& value, SerializeContext& context)
    {
        return value.WriteStored(context);
    }
    static void Read(V& value, const nlohmann::json& stored, DeserializeContext& context)
    {
        value.ReadStored(stored, context);
    }
};

/// Plain described structs (not engine objects) are stored as an object of their fields; a struct with an
/// OnAfterLoad() member hears of it after its fields were read.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_class_v<V> && !std::is_base_of_v<Object, V> &&
                                      Detail::SelfDescribed<V> && !Detail::StoresItself<V>>>
{
    // MakeField checks that this name exists, not its value, to decide whether a field gets a
    // struct type.
    static constexpr bool STORED_AS_FIELDS = true;
    static nlohmann::json Write(const V& value, SerializeContext& context)
    {
        nlohmann::json stored = nlohmann::json::object();
        for (const FieldInfo* field : TypeInfo::Of<V>().Fields())
            stored[field->Name()] = field->Write(&value, context);
        return stored;
    }
    static void Read(V& value, const nlohmann::json& stored, DeserializeContext& context)
    {
        if (!stored.is_object())
            return;
        // The described fields lead, not the stored ones: a stored name that no field looks for is
        // ignored, and a field with nothing stored keeps its present value.
        for (const FieldInfo* field : TypeInfo::Of<V>().Fields())
            if (const nlohmann::json* found = field->StoredIn(stored))
                field->Read(&value, *found, context);
        // Comes last so that the hook sees the fields already read. A stored value that is not an
        // object returns earlier and does not reach it.
        if constexpr (requires { value.OnAfterLoad(); })
            value.OnAfterLoad();
    }
};

/// A shared described struct is stored as its fields, or null; reading makes a new one.
template <class V>
struct FieldCodec<std::shared_ptr<V>, std::enable_if_t<Detail::SelfDescribed<V>>>
{
    static nlohmann::json Write(const std::shared_ptr<V>& value, SerializeContext& context)
    {
        return value ? FieldCodec<V>::Write(*value, context) : nlohmann::json();
    }
    static void Read(std::shared_ptr<V>& value, const nlohmann::json& stored, DeserializeContext& context)
    {
        // Anything but an object clears the pointer, so the null written for an empty one reads
        // back as empty.
        if (!stored.is_object())
        {
            value.reset();
            return;
        }
        // The old struct is left alone, so others sharing it see no change, and fields with
        // nothing stored take V's defaults rather than the old values.
        auto read = std::make_shared<V>();
        FieldCodec<V>::Read(*read, stored, context);
        value = std::move(read);
    }
};

/// Codecs for value types made of a fixed list of float or integer channels.
#define ENGINE_CHANNEL_CODEC(Type, Channel, ...)                                                             \
    template <>                                                                                              \
    struct FieldCodec<Type>                                                                                  \
    {                                                                                                        \
        static nlohmann::json Write(const Type& value, SerializeContext&)                                    \
        {                                                                                                    \
            nlohmann::json stored = nlohmann::json::array();                                                 \
            for (Channel Type::*member : std::initializer_list<Channel Type::*>{__VA_ARGS__})                \
                stored.push_back(value.*member);                                                             \
            return stored;                                                                                   \
        }                                                                                                    \
        static void Read(Type& value, const nlohmann::json& stored, DeserializeContext&)                     \
        {                                                                                                    \
            std::initializer_list<Channel Type::*> members = {__VA_ARGS__};                                  \
            if (!stored.is_array() || stored.size() != members.size())                                       \
                return;                                                                                      \
            std::size_t i = 0;                                                                               \
            for (auto member : members)                                                                      \
                value.*member = stored[i++].get<Channel>();                                                  \
        }                                                                                                    \
    };

namespace Detail
{

// Builds the untyped access to one member. The lambdas cast the owner to T without a check, so the
// address passed in must be that of a T; a pointer to a derived class has to be converted to T*
// before it becomes void*.
template <class T, class V>
FieldInfo MakeField(std::string name, V T::*member, FieldAccess access,
                    std::vector<FieldAttribute> attributes)
{
    auto writer = [member](const void* owner, SerializeContext& context)
    { return FieldCodec<V>::Write(static_cast<const T*>(owner)->*member, context); };
    auto reader = [member](void* owner, const nlohmann::json& stored, DeserializeContext& context)
    { FieldCodec<V>::Read(static_cast<T*>(owner)->*member, stored, context); };
    // Gives the address of the member itself, so a write through it changes the owner directly,
    // without the codec.
    auto locator = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    FieldInfo field(std::move(name), typeid(V), TypeName::Of<V>(), access, std::move(attributes), writer,
                    reader, locator);
    field.SetOps(ValueOps::Of<V>());
    // For other types the branch is discarded, so TypeInfo::Of is not asked about a float or a
    // list.
    if constexpr (requires { FieldCodec<V>::STORED_AS_FIELDS; })
        field.SetStructType(&TypeInfo::Of<V>());
    return field;
}

/// The class and parameters of a member function type.
template <class M>
struct MemberFunction;
// Takes a member function pointer type apart by matching it. The forms below inherit from this
// one, so const and noexcept methods give the same aliases.
template <class R, class C, class... P>
struct MemberFunction<R (C::*)(P...)>
{
    using Class = C;
    using Parameters = std::tuple<P...>;
};
template <class R, class C, class... P>
struct MemberFunction<R (C::*)(P...) const> : MemberFunction<R (C::*)(P...)>
{
};
// Since C++17 noexcept is part of the function's type, so such a method needs a match of its own.
template <class R, class C, class... P>
struct MemberFunction<R (C::*)(P...) noexcept> : MemberFunction<R (C::*)(P...)>
{
};
template <class R, class C, class... P>
struct MemberFunction<R (C::*)(P...) const noexcept> : MemberFunction<R (C::*)(P...)>
{
};

/// What a fixed argument of a parameter of type V holds: V, or a Ref for a pointer to an engine object.
template <class V>
struct StoredParameter
{
    using Type = V;
};
// A Ref has a codec here and a raw pointer has none, so this is what lets a fixed object argument
// be stored.
template <class U>
requires std::is_base_of_v<Object, U>
struct StoredParameter<U*>
{
    using Type = Ref<U>;
};

// Wraps a method of at most one parameter. The lambda call takes the argument as an untyped
// address; fixedCall unpacks a MethodArgument and hands it on to call.
template <class T, class M>
MethodInfo MakeMethod(std::string name, M method)
{
    using Parameters = typename MemberFunction<M>::Parameters;
    // A base class is accepted because &T::Method has the base's type when T only inherits the
    // method.
    static_assert(std::is_base_of_v<typename MemberFunction<M>::Class, T>,
                  "the method belongs to another class");
    static_assert(std::is_base_of_v<Object, T>, "listeners call methods of engine objects only");
    static_assert(std::tuple_size_v<Parameters> <= 1, "listeners call methods of at most one parameter");
    if constexpr (std::tuple_size_v<Parameters> == 0)
    {
        auto call = [method](Object& target, const void*)
        {
            // A target of another class is passed over without an error.
            if (T* typed = dynamic_cast<T*>(&target))
                (typed->*method)();
        };
        auto fixedCall = [call](Object& target, const MethodArgument&) { call(target, nullptr); };
        // With no parameter, void stands for both types and there is nothing to read or write.
        return MethodInfo(std::move(name), typeid(void), {}, typeid(void), call, fixedCall, nullptr, nullptr);
    }
    else
    {
        using P = std::tuple_element_t<0, Parameters>;
        using V = std::remove_cvref_t<P>;
        using S = typename StoredParameter<V>::Type;
        // For a parameter const std::string&, P is that reference while V and S are std::string;
        // for a pointer to an engine object, V is the pointer and S its Ref.
        static_assert(std::is_default_constructible_v<V> && std::is_copy_constructible_v<V>,
                      "a listener's argument is copied and defaults to a value made by default");
        auto call = [method](Object& target, const void* argument)
        {
            T* typed = dynamic_cast<T*>(&target);
            if (!typed)
                return;
            // The cast is unchecked, so argument must point to a V or be null, which gives a
            // default. A method taking a reference sees this local copy: changes to it do not
            // reach the caller, and it is gone after the call.
            V value = argument ? *static_cast<const V*>(argument) : V{};
            (typed->*method)(static_cast<P>(value));
        };
        auto fixedCall = [call](Object& target, const MethodArgument& argument)
        {
            const S* stored = argument.Get<S>();
            if constexpr (IsRef<S>::value)
            {
                // call reads its argument as a V, here a raw pointer, so the Ref is unwrapped
                // first and the pointer's own address is passed. A missing argument becomes a null
                // pointer.
                V value = stored ? stored->Get() : nullptr;
                call(target, &value);
            }
            else
                call(target, stored);
        };
        MethodInfo::ArgumentReader reader;
        MethodInfo::ArgumentWriter writer;
        // Without a stored form both stay as declared, and the method can still be called.
        if constexpr (HasFieldCodec<S>)
        {
            reader = [](const nlohmann::json& stored, DeserializeContext& context)
            {
                // Starts from a default, which remains where the codec passes over unsuitable
                // JSON.
                S value{};
                FieldCodec<S>::Read(value, stored, context);
                return MethodArgument::Of<S>(std::move(value));
            };
            writer = [](const MethodArgument& argument, SerializeContext& context)
            {
                const S* value = argument.Get<S>();
                // An argument that yields no S is written as null.
                return value ? FieldCodec<S>::Write(*value, context) : nlohmann::json();
            };
        }
        // V is the type call expects behind its pointer, S the type a fixed argument holds; they
        // differ only for pointers to engine objects.
        return MethodInfo(std::move(name), typeid(V), TypeName::Of<V>(), typeid(S), call, fixedCall, reader,
                          writer);
    }
}

} // namespace Detail
} // namespace Engine
