#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine
{

/// A value or the reason there is none. Failed file, cipher and parse operations return it instead of
/// throwing.
template <class T>
class [[nodiscard]] Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result Failure(std::string error)
    {
        Result result;
        result.m_error = std::move(error);
        return result;
    }

    bool Ok() const { return m_value.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return *m_value; }
    T&& Value() && { return std::move(*m_value); }
    const T* operator->() const { return &*m_value; }
    const T& operator*() const { return *m_value; }
    /// Why there is no value; empty on success.
    const std::string& Error() const { return m_error; }

private:
    Result() = default;

    std::optional<T> m_value;
    std::string m_error;
};

/// Success or the reason of a failure, for operations without a value.
class [[nodiscard]] Status
{
public:
    static Status Success() { return Status(); }
    static Status Failure(std::string error)
    {
        Status status;
        status.m_error = std::move(error);
        status.m_ok = false;
        return status;
    }
    bool Ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& Error() const { return m_error; }

private:
    bool m_ok = true;
    std::string m_error;
};

} // namespace Engine
