#pragma once

namespace Zemu
{

/// Makes the services' loadable component and asset kinds known by name, so scene files can name them.
/// The app and the test fixtures call it once, beside the other layers' registration functions.
void RegisterZemuServicesTypes();

} // namespace Zemu
