#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Zemu
{

/// Answers label queries for its scene object; it holds no labels.
class XLabels : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XLabels>& type);

    bool HasLabel(const std::string& label) const;
    /// Walks every label and answers false.
    bool HasAnyLabel(const std::vector<std::string>& labels) const;
    /// True for no labels, false as soon as there is one.
    bool HasAllLabels(const std::vector<std::string>& labels) const;
};

} // namespace Zemu
