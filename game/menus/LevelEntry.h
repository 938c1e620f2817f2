#pragma once

#include "game/menus/ListEntry.h"

/// A row of the level list: "Level" and the level's number, and a preview picture of the level in the
/// current part.
class LevelEntry : public ListEntry
{
public:
    static void Describe(Engine::TypeBuilder<LevelEntry>& type);

    /// Counted from 1.
    int LevelNo() const { return m_levelNo; }
    /// Stores the number and titles the row with the level's display text.
    void SetLevelNo(int levelNo);
    /// The level of the current part has its trophy.
    bool HasEarnedTrophy() override;

protected:
    /// Titles the row again and, when the current part changed, shows that part's preview of the level.
    void OnEnable() override;

private:
    void UpdateTitle();

    Engine::Ref<Engine::Image> m_levelPreview;
    int m_partNo = -1;
    int m_levelNo = 0;
};
