/*
 * Checks the stored form of a small struct with one field per value type: its defaults, its field
 * order, and that fields absent from the data keep their defaults.
 */
#include "framework/services/collections/SerializationWrapper.h"

#include "support/StoredFields.h"

#include <gtest/gtest.h>

namespace
{

using Zemu::Collections::SerializationWrapper;

TEST(SerializationWrapper, StoresItsSevenFieldsInOrder)
{
    SerializationWrapper wrapper;
    wrapper.col = Engine::Color(1, 0.5f, 0, 1);
    EXPECT_EQ(StoredFields::Write(wrapper).dump(),
              R"({"b":false,"col":[1.0,0.5,0.0,1.0],"f":0.0,"i":0,"obj":null,"s":"","v3":[0.0,0.0,0.0]})");
    // The JSON text lists keys alphabetically, so the declared order has to be read from the type
    // info.
    std::vector<std::string> names;
    for (const Engine::FieldInfo* field : Engine::TypeInfo::Of<SerializationWrapper>().Fields())
        names.push_back(field->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "i", "f", "s", "v3", "col", "obj"}));

    auto read = StoredFields::Read<SerializationWrapper>({{"i", 4}, {"s", "text"}});
    EXPECT_EQ(read.i, 4);
    EXPECT_EQ(read.s, "text");
    EXPECT_FALSE(read.b);
}

} // namespace
