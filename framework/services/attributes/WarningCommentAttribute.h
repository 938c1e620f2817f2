#pragma once

#include "framework/services/attributes/BaseCommentAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: a warning comment drawn above the field. The text is not kept.
class WarningCommentAttribute : public BaseCommentAttribute
{
public:
    explicit WarningCommentAttribute(std::string_view text) : BaseCommentAttribute("WarningComment", text) {}
};

} // namespace Zemu::Attributes
