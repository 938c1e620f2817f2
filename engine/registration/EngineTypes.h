#pragma once

namespace Engine
{

/// Makes every engine component and resource kind known by name (scene files name them) and registers
/// every resource loader, area by area. The game calls it once at start-up, before its own layers'.
void RegisterEngineTypes();

} // namespace Engine
