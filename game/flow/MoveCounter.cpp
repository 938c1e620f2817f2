/*
 * Keeps the moves made and the moves allowed, and shows their difference as a number with a
 * matching word. The setters store their value and then refresh the text, which is skipped while
 * the object is inactive; OnEnable makes up for that.
 */
#include "game/flow/MoveCounter.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"
#include "game/ui/AnimatedText.h"

void MoveCounter::Describe(Engine::TypeBuilder<MoveCounter>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::RichTextLabel>()
        .Field("_movesText", &MoveCounter::m_movesText)
        .Field("_singularString", &MoveCounter::m_singularString)
        .Field("_pluralString", &MoveCounter::m_pluralString)
        .Field("noMovesLeft", &MoveCounter::noMovesLeft, {}, Engine::FieldAccess::Public)
        .Field("_maxAllowedMovesForCurrentLevel", &MoveCounter::m_maxAllowedMovesForCurrentLevel)
        .Field("_moves", &MoveCounter::m_moves);
}

void MoveCounter::SetMoves(int moves)
{
    m_moves = moves;
    UpdateMovesText();
}

void MoveCounter::SetMaxAllowedMovesForCurrentLevel(int moves)
{
    m_maxAllowedMovesForCurrentLevel = moves;
    UpdateMovesText();
}

void MoveCounter::Increment()
{
    SetMoves(m_moves + 1);
    // The text is already up to date when listeners run. With 3 moves allowed, the third call
    // leaves 0 and raises the event; further calls raise it again, as the remainder is then
    // negative. SetMoves alone never raises it.
    if (RemainingMoves() <= 0)
        noMovesLeft.Invoke();
}

void MoveCounter::ResetCounter()
{
    SetMoves(0);
}

void MoveCounter::UpdateMovesText()
{
    if (!GetSceneObject()->ActiveInHierarchy())
        return;
    if (Brindlet::UI::AnimatedText* number = m_textChange.Get())
        number->SetText(Engine::Format("{0}", RemainingMoves()));
    // Only exactly 1 takes the singular; 0 and negative remainders take the plural.
    if (Engine::RichTextLabel* word = m_movesText.Get())
        word->SetText(RemainingMoves() == 1 ? SingularString() : PluralString());
}

void MoveCounter::Awake()
{
    m_textChange = GetComponent<Brindlet::UI::AnimatedText>();
}

void MoveCounter::OnEnable()
{
    UpdateMovesText();
}
