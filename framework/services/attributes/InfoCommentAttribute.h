#pragma once

#include "framework/services/attributes/BaseCommentAttribute.h"

namespace Zemu::Attributes
{

/// Editor hint: an info comment drawn above the field. The text is not kept.
class InfoCommentAttribute : public BaseCommentAttribute
{
public:
    explicit InfoCommentAttribute(std::string_view text) : BaseCommentAttribute("InfoComment", text) {}
};

} // namespace Zemu::Attributes
