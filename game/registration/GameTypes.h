#pragma once

/// Makes the game's loadable component and asset kinds known by name, so scene files, level templates and
/// data assets can name them. The app and the game's test fixture call it once, beside the other layers'
/// registration functions; calling it again changes nothing.
void RegisterGameTypes();
