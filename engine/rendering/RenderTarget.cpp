/*
 * Gives the base class its destructor, which releases the device reference.
 */
#include "engine/rendering/RenderTarget.h"

#include "engine/rendering/RenderDevice.h"

namespace Engine
{

RenderTarget::~RenderTarget() = default;

} // namespace Engine
