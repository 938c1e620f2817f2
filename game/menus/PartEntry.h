#pragma once

#include "game/menus/ListEntry.h"

/// A row of the part list: "Part" and the part's Roman numeral, the trophies its part needs, locked
/// while the player has fewer.
class PartEntry : public ListEntry
{
public:
    static void Describe(Engine::TypeBuilder<PartEntry>& type);

    /// Counted from 1.
    int PartNo() const { return m_partNo; }
    /// Stores the number and titles the row with the part's display text.
    void SetPartNo(int partNo);
    /// Shows the trophies the part needs.
    void SetTrophyRequirement(int trophies);
    /// Locks the row as the game controller says and shows it.
    void UpdateStatus();
    /// Every level of the part has its trophy.
    bool HasEarnedTrophy() override;

protected:
    /// Titles the row again, so that it follows a language change.
    void OnEnable() override;

private:
    void UpdateTitle();

    Engine::Ref<Engine::RichTextLabel> m_trophyRequirementText;
    int m_partNo = 0;
};
