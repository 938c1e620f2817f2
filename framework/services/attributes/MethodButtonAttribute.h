#pragma once

#include "engine/base/FieldAttribute.h"

#include <string>

namespace Zemu::Attributes
{

/// Editor hint: a button beside the field that calls the named method. The argument is the method's name.
class MethodButtonAttribute : public Engine::FieldAttribute
{
public:
    explicit MethodButtonAttribute(std::string functionName)
        : Engine::FieldAttribute{"MethodButton", functionName}, FunctionName(std::move(functionName))
    {
    }

    std::string FunctionName;
};

} // namespace Zemu::Attributes
