/*
 * Saves a numbered screenshot on each key press: Update picks the path and starts a routine that
 * captures when the frame ends.
 */
#include "game/developer/Screenshooter.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Screenshot.h"
#include "engine/routines/Wait.h"
#include "game/persistence/PathManager.h"

void Screenshooter::Describe(Engine::TypeBuilder<Screenshooter>& type)
{
    type.Base<Engine::Behaviour>();
}

std::string Screenshooter::FilePath(int number)
{
    return PathManager::UseSystemDelimiter(Engine::PersistentData::Path() + "\\Brindlet_" +
                                           std::to_string(number) + ".jpg");
}

void Screenshooter::Start()
{
    Engine::Log::Info("Screenshots stored at: " + Engine::PersistentData::Path());
    m_c = 0;
}

void Screenshooter::Update()
{
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::G))
        return;
    Engine::Log::Info("Tacking Screenshot");
    // The path is fixed before the count goes up, so the first press writes number 0 while the log
    // below says 1.
    StartRoutine(CaptureAtEndOfFrame(FilePath(m_c)));
    ++m_c;
    Engine::Log::Info("Screenshot: " + std::to_string(m_c));
}

// Takes path by value, since the routine resumes after the caller's temporary string is gone.
Engine::Routine Screenshooter::CaptureAtEndOfFrame(std::string path)
{
    // Waits so that the capture gets the finished frame.
    co_await Engine::Wait::EndOfFrame();
    // A failed capture logs why.
    (void)Engine::Screenshot::Capture(path);
}
