/*
 * Supplies the reflected sample types that the binding tests share. Each struct registers its
 * members by name in a static Describe, and the tests look them up by those names, so a changed
 * name, default or access level shifts expected results in several tests.
 */
#pragma once

#include "framework/core/extensions/DateTime.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace BindingSamples
{

// The values skip 1, so converting "2" to Busy proves that the number counts and not the position.
enum class Mood
{
    Calm = 0,
    Busy = 2,
};

struct Inner
{
    int depth = 1;

    static void Describe(Engine::TypeBuilder<Inner>& type)
    {
        type.Field("depth", &Inner::depth, {}, Engine::FieldAccess::Public);
    }
};

/// A record of one member per conversion kind, public unless named otherwise.
struct Sample
{
    // Differs from 0, so that a failed conversion, which writes 0, shows up as a change.
    int count = 5;
    std::string label = "x";
    bool flag = false;
    Mood mood = Mood::Calm;
    float ratio = 0;
    Zemu::Extensions::DateTime when{};
    std::vector<int> values{1, 2, 3};
    Inner inner;
    // Empty by default; a test that wants a nested set here fills it before building the binder.
    std::shared_ptr<Inner> maybe;
    int hidden = 0;
    std::string title = "t";

    const std::string& Title() const { return title; }
    void SetTitle(const std::string& value) { title = value; }
    int Twice() const { return count * 2; }
    Zemu::Extensions::DateTime When() const { return when; }
    void SetWhen(const Zemu::Extensions::DateTime& value) { when = value; }

    // Access and setters decide what gets bound: hidden is registered without public access, Twice
    // without a setter, and title and when are reachable only through their properties.
    static void Describe(Engine::TypeBuilder<Sample>& type)
    {
        using Engine::FieldAccess;
        type.Field("count", &Sample::count, {}, FieldAccess::Public)
            .Field("label", &Sample::label, {}, FieldAccess::Public)
            .Field("flag", &Sample::flag, {}, FieldAccess::Public)
            .Field("mood", &Sample::mood, {}, FieldAccess::Public)
            .Field("ratio", &Sample::ratio, {}, FieldAccess::Public)
            .Field("values", &Sample::values, {}, FieldAccess::Public)
            .Field("inner", &Sample::inner, {}, FieldAccess::Public)
            .Field("maybe", &Sample::maybe, {}, FieldAccess::Public)
            .Field("hidden", &Sample::hidden)
            .Property("Title", &Sample::Title, &Sample::SetTitle)
            .Property("Twice", &Sample::Twice)
            .Property("When", &Sample::When, &Sample::SetWhen);
    }
};

struct Derived : Sample
{
    int extra = 0;

    static void Describe(Engine::TypeBuilder<Derived>& type)
    {
        // Only extra is registered as Derived's own; the rest comes in through the base.
        type.Base<Sample>().Field("extra", &Derived::extra, {}, Engine::FieldAccess::Public);
    }
};

/// A chain of nodes, for the nesting depth.
struct Node
{
    int value = 0;
    // Null ends the chain.
    std::shared_ptr<Node> next;

    static void Describe(Engine::TypeBuilder<Node>& type)
    {
        type.Field("value", &Node::value, {}, Engine::FieldAccess::Public)
            .Field("next", &Node::next, {}, Engine::FieldAccess::Public);
    }
};

} // namespace BindingSamples

ENGINE_ENUM(BindingSamples::Mood, Calm, Busy)
