#pragma once

#include "engine/core/Behaviour.h"

#include <string>

/// A developer aid (placed only when the game runs with --developer): each press of G saves the screen as
/// "Brindlet_<number>.jpg" in the persistent data folder, numbered from 0 at every launch.
class Screenshooter : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<Screenshooter>& type);

    /// The number of the next screenshot.
    int Count() const { return m_c; }
    /// The file of screenshot number: "Brindlet_<number>.jpg" in the persistent data folder.
    static std::string FilePath(int number);

protected:
    void Start() override;
    void Update() override;

private:
    /// Writes the frame being drawn once it has been drawn.
    Engine::Routine CaptureAtEndOfFrame(std::string path);

    int m_c = 0;
};
