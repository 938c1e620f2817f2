/*
 * Compares the whole text that ClassToString makes of an object with the expected one: a heading
 * with the type's name, then the fields and the properties that Describe registered, each in its
 * order of registration. Inventory has one member for each kind of value text, from lists and
 * references to a nested struct. The comparisons are exact, so renaming, reordering or adding a
 * member in Describe changes the expected strings.
 */
#include "framework/core/diagnostics/ZemuLogger.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Sample
{
enum class Shape
{
    Square,
    Circle,
};
} // namespace Sample

// Lists the enumerators by name, so that the field shape is written as "Circle" and not as a
// number.
ENGINE_ENUM(Sample::Shape, Square, Circle)

namespace
{

using Engine::FieldAccess;
using Zemu::Helpers::ZemuLogger;

// Not a component but a plain described struct, written inside its owner's line as {count: 3,
// weights: [0.1]}.
struct Slot
{
    int count = 3;
    std::vector<float> weights{0.1f};

    static void Describe(Engine::TypeBuilder<Slot>& type)
    {
        type.Field("count", &Slot::count).Field("weights", &Slot::weights);
    }
};

class Inventory : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<Inventory>& type)
    {
        Engine::EnumInfo::Of<Sample::Shape>();
        // The access argument decides what a listing of public members shows. Fields added without
        // one are left out there, as items is, while properties added without one are shown, as
        // Count is; so label and Nickname name theirs.
        type.Base<Engine::Behaviour>()
            .Field("items", &Inventory::items)
            .Field("label", &Inventory::label, {}, FieldAccess::Public)
            .Field("owner", &Inventory::owner)
            .Field("board", &Inventory::board)
            .Field("tint", &Inventory::tint)
            .Field("shape", &Inventory::shape)
            .Field("slot", &Inventory::slot)
            .Property("Count", &Inventory::Count)
            .Property("Nickname", &Inventory::Nickname, FieldAccess::Private)
            .Property("Position", &Inventory::Position);
    }

    int Count() const { return static_cast<int>(items.size()); }
    // An empty optional is written as NULL, like a reference whose object is gone.
    std::optional<std::string> Nickname() const { return std::nullopt; }
    Engine::Vector3 Position() const { return {1, 2.5f, -3}; }

    std::vector<int> items{4, 8};
    std::string label = "bag";
    Engine::Ref<Engine::SceneObject> owner;
    Engine::Ref<Engine::SceneObject> board;
    Engine::Color tint{1, 0.5f, 0, 1};
    Sample::Shape shape = Sample::Shape::Circle;
    Slot slot;
};

// Has no Describe, so nothing about its member is known to the logger.
struct Undescribed
{
    int hidden = 1;
};

TEST(ZemuLoggerClassToString, ListsFieldsAndPropertiesWithTheirValueTexts)
{
    // The runtime is declared first so that it exists before the scene objects are created and
    // outlives their use here.
    Engine::Runtime runtime;
    auto* inventory = Engine::SceneObject::Create("Bag")->AddComponent<Inventory>();
    Engine::SceneObject* board = Engine::SceneObject::Create("Board");
    inventory->owner = Engine::SceneObject::Create("Gone");
    inventory->board = board;
    // The object is destroyed while owner still refers to it, so owner has to read as NULL;
    // board's object lives and is shown by name and type.
    Engine::Object::DestroyImmediate(inventory->owner.Get());

    // Colours and vectors are written with two decimals, while the float in the slot's list stays
    // 0.1. Count is computed from the two items.
    EXPECT_EQ(ZemuLogger::ClassToString(*inventory), "<b>Inventory:</b>\n"
                                                     "<b>--- Fields -----------------</b>\n"
                                                     "items - [4, 8]\n"
                                                     "label - bag\n"
                                                     "owner - NULL\n"
                                                     "board - Board (SceneObject)\n"
                                                     "tint - (1.00, 0.50, 0.00, 1.00)\n"
                                                     "shape - Circle\n"
                                                     "slot - {count: 3, weights: [0.1]}\n"
                                                     "<b>--- Properties -------------</b>\n"
                                                     "Count - 2\n"
                                                     "Nickname - NULL\n"
                                                     "Position - (1.00, 2.50, -3.00)\n");

    // Passed as its base class, the object is still listed as an Inventory: the type is taken from
    // the object, not from the reference. The filter drops the private Nickname and the fields
    // without public access, but keeps both headings.
    const Engine::Behaviour& asBase = *inventory;
    EXPECT_EQ(ZemuLogger::ClassToString(asBase, ZemuLogger::MemberFlags::Public),
              "<b>Inventory:</b>\n"
              "<b>--- Fields -----------------</b>\n"
              "label - bag\n"
              "<b>--- Properties -------------</b>\n"
              "Count - 2\n"
              "Position - (1.00, 2.50, -3.00)\n");
}

TEST(ZemuLoggerClassToString, UndescribedTypeShowsItsNameAndEmptySections)
{
    // Both headings are written even with nothing below them, and hidden appears nowhere.
    EXPECT_EQ(ZemuLogger::ClassToString(Undescribed()), "<b>Undescribed:</b>\n"
                                                        "<b>--- Fields -----------------</b>\n"
                                                        "<b>--- Properties -------------</b>\n");
}

} // namespace
