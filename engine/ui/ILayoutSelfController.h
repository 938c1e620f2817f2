#pragma once

#include "engine/ui/ILayoutController.h"

namespace Engine
{

/// A layout controller that sets its own object's rectangle (fitters); on one object they run before the
/// groups.
class ILayoutSelfController : public ILayoutController
{
};

} // namespace Engine
