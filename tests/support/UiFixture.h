#pragma once

#include "framework/ui/registration/ZemuUiTypes.h"

#include "support/ServicesFixture.h"

namespace Support
{

/// The world of a framework-UI test: ServicesFixture with the UI's types registered too.
class UiFixture : public ServicesFixture
{
protected:
    UiFixture() { Zemu::RegisterZemuUiTypes(); }
};

} // namespace Support
