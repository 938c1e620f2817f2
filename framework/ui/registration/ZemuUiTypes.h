#pragma once

namespace Zemu
{

/// Makes the framework UI's loadable component and asset kinds known by name, so scene files can name them.
/// The app and the test fixtures call it once, beside the other layers' registration functions; calling it
/// again changes nothing.
void RegisterZemuUiTypes();

} // namespace Zemu
