#pragma once

#include "framework/core/singletons/XSingletonBehaviour.h"

/// The first level's step-by-step teaching: started when that level is set up before its first win, and
/// stopped whenever a level is set up, cleaned up or left.
class TutorialManager : public Zemu::XSingletonBehaviour<TutorialManager>
{
public:
    static void Describe(Engine::TypeBuilder<TutorialManager>& type);

    /// Starts teaching from the first step; ignored while teaching.
    void ShowTutorial();
    /// Ends teaching.
    void StopTutorial();
    bool IsTeaching() const { return m_isTeaching; }

protected:
    void OnDisable() override;

private:
    bool m_isTeaching = false;
};
