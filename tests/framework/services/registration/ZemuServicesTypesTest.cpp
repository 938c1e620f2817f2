#include "framework/services/registration/ZemuServicesTypes.h"

#include <gtest/gtest.h>

TEST(ZemuServicesTypes, RegisteringTwiceIsHarmless)
{
    Zemu::RegisterZemuServicesTypes();
    Zemu::RegisterZemuServicesTypes();
    SUCCEED();
}
