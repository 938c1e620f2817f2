#pragma once

#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine
{

class Routine;

namespace Detail
{
struct WaitAwaiter;
struct NestedAwaiter;
struct FinalAwaiter;
} // namespace Detail

/// A routine: a coroutine that waits and resumes over frames. Write it as a function returning Routine
/// and containing co_await (Wait::..., another Routine to run nested, or a RoutineHandle to wait for).
/// Nothing runs until it is started on a behaviour; its first step then runs inside the starting call.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        Detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Detail::FinalAwaiter final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();

        Detail::WaitAwaiter await_transform(Wait wait);
        Detail::NestedAwaiter await_transform(Routine&& nested);
        Detail::WaitAwaiter await_transform(RoutineHandle routine);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    /// False for a moved-from or default routine.
    explicit operator bool() const { return static_cast<bool>(m_handle); }
    /// Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Destroy()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

namespace Detail
{

/// Scheduler hooks the awaiters call; defined with the scheduler.
void BeginWait(RoutineTask& task, Routine::Handle waiting, Wait wait);
void EnterNested(RoutineTask& task, Routine::Handle nested);
/// The coroutine to continue with when a routine frame finishes.
std::coroutine_handle<> FinishFrame(RoutineTask& task, std::coroutine_handle<> continuation) noexcept;
void FailTask(RoutineTask& task, std::exception_ptr error);

struct WaitAwaiter
{
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting)
    {
        BeginWait(*waiting.promise().task, waiting, std::move(wait));
    }
    void await_resume() const noexcept {}
};

struct NestedAwaiter
{
    Routine nested;
    Routine::Handle frame;
    bool await_ready() const noexcept { return !frame; }
    std::coroutine_handle<> await_suspend(Routine::Handle parent)
    {
        frame.promise().task = parent.promise().task;
        frame.promise().continuation = parent;
        EnterNested(*parent.promise().task, frame);
        return frame;
    }
    void await_resume() const noexcept {}
};

struct FinalAwaiter
{
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle finished) noexcept
    {
        return FinishFrame(*finished.promise().task, finished.promise().continuation);
    }
    void await_resume() const noexcept {}
};

} // namespace Detail

inline Detail::FinalAwaiter Routine::promise_type::final_suspend() noexcept
{
    return Detail::FinalAwaiter{};
}

inline void Routine::promise_type::unhandled_exception()
{
    Detail::FailTask(*task, std::current_exception());
}

inline Detail::WaitAwaiter Routine::promise_type::await_transform(Wait wait)
{
    return Detail::WaitAwaiter{std::move(wait)};
}

inline Detail::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle routine)
{
    return Detail::WaitAwaiter{Wait::For(std::move(routine))};
}

inline Detail::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested)
{
    Routine owned = std::move(nested);
    Handle frame = owned.m_handle;
    return Detail::NestedAwaiter{std::move(owned), frame};
}

} // namespace Engine
