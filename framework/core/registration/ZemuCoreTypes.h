#pragma once

namespace Zemu
{

/// Makes the core framework's loadable component and asset kinds known by name, so scene files, templates
/// and data assets can name them. The app and the test fixtures call it once, beside the other layers'
/// registration functions; calling it again changes nothing.
void RegisterZemuCoreTypes();

} // namespace Zemu
