#pragma once

#include "framework/services/attributes/BaseCommentAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: an error comment drawn above the field. The text is not kept.
class ErrorCommentAttribute : public BaseCommentAttribute
{
public:
    explicit ErrorCommentAttribute(std::string_view text) : BaseCommentAttribute("ErrorComment", text) {}
};

} // namespace Zemu::Attributes
