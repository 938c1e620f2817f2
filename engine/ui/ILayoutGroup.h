#pragma once

#include "engine/ui/ILayoutController.h"

namespace Engine
{

/// A layout controller that places its object's children (layout groups); objects under groups lay out with
/// the topmost group above them.
class ILayoutGroup : public ILayoutController
{
};

} // namespace Engine
