#pragma once

#include "framework/core/extensions/TypeExtensions.h"

#include "engine/reflection/ValueOps.h"

namespace Zemu::Extensions
{

/// Writes what TypeExtensions::TryParse gave into a value of a type known at run time.
struct ParsedValueWriter
{
    /// Writes parsed into target (of the type ops describes): text into text, a number or date into a
    /// value of its size (an enum takes its underlying number); nothing, or a value that does not fit,
    /// writes the type's default. False when the default was written for a value that did not fit.
    static bool Write(void* target, const Engine::ValueOps& ops, const TypeExtensions::ParsedValue& parsed);
};

} // namespace Zemu::Extensions
