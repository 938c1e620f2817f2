#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace Engine
{
class Image;
class RichTextLabel;
} // namespace Engine

/// A row of the part or level list: a title, a lock icon shown while the row is locked and a trophy icon
/// shown while it is open, full when its trophies are earned and faint otherwise.
class ListEntry : public Engine::Behaviour
{
public:
    /// The trophy icon's alpha while its trophies are not earned.
    static constexpr float DISABLED_TROPHY_ALPHA = 0.25f;

    static void Describe(Engine::TypeBuilder<ListEntry>& type);

    /// The title's text.
    std::string MainText() const;
    bool IsLocked() const { return m_isLocked; }
    void SetIsLocked(bool locked) { SetStatus(locked); }
    /// Stores the lock and shows it.
    void SetStatus(bool locked);

    /// Shows the lock or the trophy, the trophy faint until HasEarnedTrophy.
    virtual void UpdateEntry();
    virtual bool HasEarnedTrophy() = 0;

protected:
    Engine::RichTextLabel* TitleLabel() const { return m_mainText.Get(); }

private:
    bool m_isLocked = false;
    Engine::Ref<Engine::RichTextLabel> m_mainText;
    Engine::Ref<Engine::Image> m_lock;
    Engine::Ref<Engine::Image> m_trophy;
};
