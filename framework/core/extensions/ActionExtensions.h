#pragma once

#include "engine/events/Event.h"
#include "engine/events/ListenerList.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Zemu::Extensions
{

/// One-time handlers: a response that runs on the first raise of an event or listener list and then
/// removes itself. The response may take the raised arguments or none.
struct ActionExtensions
{
    template <class... Args, class Response>
    static void AddOneTimeAction(Engine::Event<Args...>& event, Response response)
    {
        auto id = std::make_shared<Engine::ListenerId>();
        Engine::Event<Args...>* target = &event;
        *id = event.Add(
            [target, id, response = std::move(response)](Args... args)
            {
                Call(response, args...);
                target->Remove(*id);
            });
    }

    template <class... Args, class Response>
    static void AddOneTimeListener(Engine::ListenerList<Args...>& list, Response response)
    {
        auto id = std::make_shared<Engine::ListenerId>();
        Engine::ListenerList<Args...>* target = &list;
        *id = list.AddListener(
            [target, id, response = std::move(response)](Args... args)
            {
                Call(response, args...);
                target->RemoveListener(*id);
            });
    }

private:
    template <class Response, class... Args>
    static void Call(const Response& response, Args&... args)
    {
        if constexpr (std::is_invocable_v<const Response&, Args&...>)
            response(args...);
        else
            response();
    }
};

} // namespace Zemu::Extensions
