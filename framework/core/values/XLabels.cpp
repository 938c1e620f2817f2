/*
 * Answers label queries as an object without labels would: HasLabel is false for every text, and
 * the list queries agree with it.
 */
#include "framework/core/values/XLabels.h"

namespace Zemu
{

void XLabels::Describe(Engine::TypeBuilder<XLabels>& type)
{
    type.Base<Engine::Behaviour>();
}

bool XLabels::HasLabel(const std::string& label) const
{
    (void)label;
    return false;
}

bool XLabels::HasAnyLabel(const std::vector<std::string>& labels) const
{
    bool any = false;
    for (const std::string& label : labels)
        any = any || HasLabel(label);
    return any;
}

bool XLabels::HasAllLabels(const std::vector<std::string>& labels) const
{
    // An empty list asks for nothing and so is met.
    return labels.empty();
}

} // namespace Zemu
