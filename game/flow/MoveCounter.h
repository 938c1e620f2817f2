#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/LocalizedString.h"

#include <string>

namespace Brindlet::UI
{
class AnimatedText;
}

/// The game screen's count of the board turns left in this attempt: the number, and the word for one
/// move or for several beside it. Raises noMovesLeft when the last move is made.
class MoveCounter : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<MoveCounter>& type);

    // Counting (every change refreshes the text)
    /// Board turns made in this attempt.
    int Moves() const { return m_moves; }
    void SetMoves(int moves);
    int MaxAllowedMovesForCurrentLevel() const { return m_maxAllowedMovesForCurrentLevel; }
    void SetMaxAllowedMovesForCurrentLevel(int moves);
    int RemainingMoves() const { return m_maxAllowedMovesForCurrentLevel - m_moves; }
    bool AllMovesRemaining() const { return m_moves == 0; }
    /// One more move; raises noMovesLeft when none remains.
    void Increment();
    /// No move made.
    void ResetCounter();

    // Text
    std::string SingularString() { return m_singularString.ToString(); }
    std::string PluralString() { return m_pluralString.ToString(); }
    /// Shows the remaining moves and the word for them, while the counter is active in the hierarchy.
    void UpdateMovesText();

    Engine::ListenerList<> noMovesLeft;

protected:
    /// Finds the animated number on the counter's object.
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::RichTextLabel> m_movesText;
    Zemu::Localization::LocalizedString m_singularString;
    Zemu::Localization::LocalizedString m_pluralString;
    int m_maxAllowedMovesForCurrentLevel = 0;
    int m_moves = 0;
    Engine::Ref<Brindlet::UI::AnimatedText> m_textChange;
};
