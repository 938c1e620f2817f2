#pragma once

#include "engine/base/TypeName.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DynamicValue.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace Zemu::Helpers
{

/// Calls a generic method of a class, closed over a type argument known only at run time.
///
/// C++ templates cannot be instantiated at run time, so a class registers each of its generic methods
/// once, by name, with one form per type argument it supports; a call looks the method up by the class,
/// its name and the type argument, and runs that form on the object with the parameters. A name can
/// also be registered as a plain (non-generic) method, so that a generic call to it is refused.
///
///     GenericsHelper::Register<Spawner>("Spawn", typeid(Ball),
///         [](Spawner& self, const GenericsHelper::Parameters& p) -> GenericsHelper::Result
///         { return self.Spawn<Ball>(p.at(0).GetOr<int>()); });
///     GenericsHelper::CallGenericMethod(spawner, "Spawn", typeid(Ball), {3});
///
/// A form returns a value (a DynamicValue, nothing for methods without a result) or a routine that has
/// not started; StartGenericRoutine starts such a routine on the object. The class is matched exactly:
/// a method registered on a base class is not found through a derived one.
class GenericsHelper
{
public:
    using Parameters = std::vector<Engine::DynamicValue>;
    /// What a form gives back: a value, or a routine that has not started yet.
    using Result = std::variant<Engine::DynamicValue, Engine::Routine>;
    template <class T>
    using Method = std::function<Result(T& obj, const Parameters& parameters)>;

    // Registering
    /// Adds (or replaces) the form of T's generic method methodName for the type argument genericType.
    template <class T>
    static void Register(const std::string& methodName, std::type_index genericType, Method<T> method)
    {
        Form form = [method = std::move(method)](void* obj, const Parameters& parameters)
        { return method(*static_cast<T*>(obj), parameters); };
        AddForm(typeid(T), methodName, genericType, std::move(form));
    }
    /// Records methodName as a plain method of T: generic calls to it are refused.
    template <class T>
    static void RegisterNonGeneric(const std::string& methodName)
    {
        MarkNonGeneric(typeid(T), methodName);
    }

    // Calling
    /// The result of T's method methodName closed over genericType, run on obj; none, with an error, when
    /// T has no such method, when it is not generic, or when it has no form for genericType.
    template <class T>
    static std::optional<Result> CallGenericMethod(T& obj, const std::string& methodName,
                                                   std::type_index genericType,
                                                   const Parameters& parameters = {})
    {
        const Form* form = FindForm(typeid(T), Engine::TypeName::Of<T>(), methodName, genericType);
        if (!form)
            return std::nullopt;
        return (*form)(static_cast<void*>(&obj), parameters);
    }
    /// CallGenericMethod, then starts the routine it gives as a routine of obj and returns its handle;
    /// an empty handle, with an error, when the call gives no routine.
    template <class T>
    requires std::is_base_of_v<Engine::Behaviour, T>
    static Engine::RoutineHandle StartGenericRoutine(T& obj, const std::string& methodName,
                                                     std::type_index genericType,
                                                     const Parameters& parameters = {})
    {
        std::optional<Result> result = CallGenericMethod(obj, methodName, genericType, parameters);
        Engine::Routine* routine = result ? std::get_if<Engine::Routine>(&*result) : nullptr;
        if (!routine)
        {
            ReportNoRoutine(Engine::TypeName::Of<T>(), methodName);
            return {};
        }
        return obj.StartRoutine(std::move(*routine));
    }

private:
    using Form = std::function<Result(void* obj, const Parameters& parameters)>;

    static void AddForm(std::type_index owner, const std::string& methodName, std::type_index genericType,
                        Form form);
    static void MarkNonGeneric(std::type_index owner, const std::string& methodName);
    /// The registered form, or null after logging why there is none.
    static const Form* FindForm(std::type_index owner, const std::string& ownerName,
                                const std::string& methodName, std::type_index genericType);
    static void ReportNoRoutine(const std::string& ownerName, const std::string& methodName);
};

} // namespace Zemu::Helpers
