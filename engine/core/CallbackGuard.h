#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Engine
{

class EngineSystem;
class Object;

/// Runs one callback of a component (or a frame hook of a subsystem) so that an exception escaping it is
/// logged and the caller goes on with the next callback: a throwing component never ends the frame.
class CallbackGuard
{
public:
    /// Calls call(); an exception from it is logged as an error about subject (a component or a subsystem),
    /// with its prefix, the callback's name and the exception's text:
    /// "Mover [Player]: Update stopped with an error: ...", "PhysicsWorld2D: PhysicsStep stopped with ...".
    /// True when call returned normally.
    template <class Subject, class Call>
    static bool Run(const Subject& subject, std::string_view callback, Call&& call)
    {
        try
        {
            call();
            return true;
        }
        catch (...)
        {
            Report(subject, callback, std::current_exception());
            return false;
        }
    }

    /// The prefix of a component's log lines: its class and its name, "Mover [Player]: ".
    static std::string Prefix(const Object& component);

private:
    static void Report(const Object& component, std::string_view callback, const std::exception_ptr& error);
    static void Report(const EngineSystem& system, std::string_view hook, const std::exception_ptr& error);
};

} // namespace Engine
