#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace Engine
{
class PlainTextLabel;
}

namespace Zemu::UI
{

/// Marks an item of a scroll list and says whether it can be chosen.
class ScrollListEntry : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ScrollListEntry>& type);

    /// The text of its main label; empty without one.
    std::string MainText() const;
    void SetMainText(Engine::PlainTextLabel* label);

    bool selectable = true;

private:
    Engine::Ref<Engine::PlainTextLabel> m_mainText;
};

} // namespace Zemu::UI
