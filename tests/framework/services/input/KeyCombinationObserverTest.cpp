/*
 * Builds an observer from scene JSON, plays scripted key events to it and counts how often its
 * event fires. Observe attaches a listener that raises the fixture's counter, and Frame queues key
 * changes and then runs the one frame that sees them. Key state carries over from one Frame call
 * to the next, so the order of the calls in a test matters.
 */
#include "framework/services/input/KeyCombinationObserver.h"

#include "engine/scene/SceneFile.h"

#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace Zemu::InputManagement;
using Engine::KeyCode;

/// An observer placed by a scene file, counting the frames it raises its event in.
class KeyCombinationObserverTest : public Support::ServicesFixture
{
protected:
    KeyCombinationObserver* Observe(const Engine::Json& actions)
    {
        Engine::Json scene = {{"objects",
                               {{{"name", "Combo"},
                                 {"components",
                                  {{{"type", "Zemu.InputManagement.KeyCombinationObserver"},
                                    {"fields", {{"_actions", actions}}}}}}}}}};
        Engine::Result<std::vector<Engine::SceneObject*>> roots = Engine::SceneFile::Build(scene);
        // A failed build or a missing component gives null, which the caller has to check before
        // using the observer.
        auto* observer = roots ? roots->front()->GetComponent<KeyCombinationObserver>() : nullptr;
        if (observer)
            observer->onConditionsMet.AddListener([this] { ++raised; });
        return observer;
    }
    void Frame(std::initializer_list<KeyCode> pressed = {}, std::initializer_list<KeyCode> released = {})
    {
        // The events are stamped for the next frame, so they must be queued before Frames runs it.
        for (KeyCode key : pressed)
            Script().PressKey(key, Engine::ScriptedInput::NextFrame());
        for (KeyCode key : released)
            Script().ReleaseKey(key, Engine::ScriptedInput::NextFrame());
        Frames(1);
    }

    int raised = 0;
};

TEST_F(KeyCombinationObserverTest, RaisesInEveryFrameInWhichAllActionsHold)
{
    // Type 1 is met for as long as control stays down, while type 0 needs S to go down in that
    // very frame.
    KeyCombinationObserver* observer = Observe(
        {{{"key", static_cast<int>(KeyCode::LeftControl)}, {"type", 1}}, {{"key", 115}, {"type", 0}}});
    ASSERT_EQ(observer->Actions().size(), 2u);
    EXPECT_EQ(observer->Actions()[1].key, KeyCode::S);
    Frame({KeyCode::S});
    Frame({KeyCode::LeftControl});
    // Both keys are down here, but S went down two frames earlier, so the combination does not
    // hold.
    Frame();
    EXPECT_EQ(raised, 0);
    // S has to be released first, because a key that is already down cannot count as a new press.
    Frame({}, {KeyCode::S});
    Frame({KeyCode::S});
    Frame();
    EXPECT_EQ(raised, 1);
    // The same release and press would raise again if the observer were still enabled, so the
    // count staying at 1 shows that disabling stops it.
    observer->SetEnabled(false);
    Frame({}, {KeyCode::S});
    Frame({KeyCode::S});
    EXPECT_EQ(raised, 1);
}

TEST_F(KeyCombinationObserverTest, NeverRaisesWithoutActions)
{
    ASSERT_NE(Observe(Engine::Json::array()), nullptr);
    Frame({KeyCode::Return});
    EXPECT_EQ(raised, 0);
}

TEST(KeyAction, DefaultsToPressingReturn)
{
    KeyAction action;
    EXPECT_EQ(action.key, KeyCode::Return);
    EXPECT_EQ(action.type, InputTypes::Press);
    EXPECT_EQ(KeyAction(KeyCode::A).type, InputTypes::Press);
}

} // namespace
