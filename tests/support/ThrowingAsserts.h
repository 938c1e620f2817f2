#pragma once

#include "engine/diagnostics/Assert.h"

#include <stdexcept>

/// Turns failed assertions into std::logic_error while it lives, so a test can check that one fires.
class ThrowingAsserts
{
public:
    ThrowingAsserts() : m_previous(Engine::SetAssertHandler(&Throw)) {}
    ~ThrowingAsserts() { Engine::SetAssertHandler(m_previous); }
    ThrowingAsserts(const ThrowingAsserts&) = delete;
    ThrowingAsserts& operator=(const ThrowingAsserts&) = delete;

private:
    static void Throw(const char*, const char* message, const char*, int) { throw std::logic_error(message); }

    Engine::AssertHandler m_previous;
};
