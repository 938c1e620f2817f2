#pragma once

#include "engine/base/FieldAttribute.h"

#include <string>
#include <string_view>

namespace Zemu::Attributes
{

/// Editor hint: a comment drawn above the field. The text is not kept.
class BaseCommentAttribute : public Engine::FieldAttribute
{
public:
    explicit BaseCommentAttribute(std::string_view text) : BaseCommentAttribute("BaseComment", text) {}

protected:
    BaseCommentAttribute(std::string attributeName, std::string_view)
        : Engine::FieldAttribute{std::move(attributeName), {}}
    {
    }
};

} // namespace Zemu::Attributes
