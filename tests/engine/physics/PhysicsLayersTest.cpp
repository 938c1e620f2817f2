/*
 * Checks the layer table: the project's settings, the parsing and its life across Runtimes. Parse
 * turns JSON into names and a symmetric collision matrix, or returns an error that says why. A
 * live Runtime's table can be edited through Physics2D, and LayerMask looks names up in it; the
 * edits end with that Runtime.
 */
#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using namespace Engine;

namespace
{

TEST(PhysicsLayers, ProjectFileNamesTheGamesLayers)
{
    const PhysicsLayers& project = PhysicsLayers::Project();

    EXPECT_EQ(project.Name(0), "Default");
    EXPECT_GE(project.IndexOf("Object Rotation Blocker"), 0);
    EXPECT_GE(project.IndexOf("Tile Rotation"), 0);
    EXPECT_GE(project.IndexOf("Ball"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    // An unknown name adds no bit, so the mask is just 1 << 0.
    EXPECT_EQ(LayerMask::GetMask("Default", "No Such Layer"), 1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST(PhysicsLayers, ParseReadsNamesAndIgnoredPairs)
{
    Result<PhysicsLayers> parsed = PhysicsLayers::Parse(R"({
        "layers": [ { "index": 0, "name": "Default" }, { "index": 3, "name": "Ghost" },
                    { "index": 31, "name": "Last" } ],
        "ignoredCollisions": [ [ "Ghost", "Default" ], [ "Ghost", "Ghost" ] ] })");

    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed->IndexOf("Last"), 31);
    EXPECT_EQ(parsed->Name(2), "");
    EXPECT_FALSE(parsed->Collides(0, 3));
    EXPECT_FALSE(parsed->Collides(3, 0));
    EXPECT_FALSE(parsed->Collides(3, 3));
    EXPECT_TRUE(parsed->Collides(3, 31));
    // Bits of layers without a name stay set; only the two ignored partners are cleared.
    EXPECT_EQ(parsed->CollisionMask(3), ~((1u << 0) | (1u << 3)));
}

TEST(PhysicsLayers, ParseRefusesMalformedSettings)
{
    struct Case
    {
        const char* json;
        const char* reason;
    };
    // The last entry is cut-off JSON, for which only the message's prefix is checked.
    const std::array<Case, 5> cases = {{
        {"[]", "needs an object"},
        {R"({"layers": [{"index": 32, "name": "Far"}]})", "not in 0 .. 31"},
        {R"({"layers": [{"index": 1}]})", "\"name\""},
        {R"({"layers": [], "ignoredCollisions": [["Default", "Nowhere"]]})", "not defined"},
        {"{", "PhysicsLayers:"},
    }};
    for (const Case& bad : cases)
    {
        Result<PhysicsLayers> parsed = PhysicsLayers::Parse(bad.json);
        ASSERT_FALSE(parsed) << bad.json;
        EXPECT_THAT(parsed.Error(), ::testing::HasSubstr(bad.reason)) << bad.json;
    }
}

TEST(PhysicsLayers, EachRuntimeStartsFromTheProjectsMatrix)
{
    int ball = LayerMask::NameToLayer("Ball");
    {
        Runtime runtime;
        Physics2D::SetLayerCollision(ball, ball, false);
        Physics2D::Layers().SetName(20, "Probe");
        EXPECT_EQ(LayerMask::NameToLayer("Probe"), 20);
    }
    // The first Runtime is gone by now, so its ignored pair and its layer name must not show up
    // here.
    Runtime runtime;
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(ball, ball));
    EXPECT_EQ(LayerMask::NameToLayer("Probe"), -1);
}

} // namespace
