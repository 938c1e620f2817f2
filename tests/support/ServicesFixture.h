#pragma once

#include "framework/services/registration/ZemuServicesTypes.h"

#include "support/CoreFixture.h"

namespace Support
{

/// The world of a framework-services test: CoreFixture with the services' types registered too.
class ServicesFixture : public CoreFixture
{
protected:
    ServicesFixture() { Zemu::RegisterZemuServicesTypes(); }
};

} // namespace Support
