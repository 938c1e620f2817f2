/*
 * Checks that the canvas matching and the board's scale follow the shape of the picture. The
 * fixture's constructor builds canvas, board and fitter; Resize then changes the render target and
 * runs frames, after which the tests read the scaler's match value and the board's scale.
 */
#include "app/ScreenFitter.h"

#include "game/board/LevelGrid.h"
#include "game/menus/CanvasAspectMatcher.h"

#include "engine/ui/CanvasScaler.h"

#include "support/EngineMatchers.h"
#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

/// A canvas laid out for 1080 x 1920 whose matcher matches by the reference resolution, a board at scale 1
/// and the fitter, on the fixture's landscape picture of 640 x 360.
class ScreenFitterTest : public Support::GameFixture
{
protected:
    ScreenFitterTest()
    {
        SceneObject* canvas = SceneObject::Create("Canvas");
        // The canvas stays inactive until the matching mode is stored, so the matcher first
        // becomes active with its final mode.
        canvas->SetActive(false);
        scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        auto* matcher = canvas->AddComponent<CanvasAspectMatcher>();
        StoredFields::SetField(matcher, "_matchingMode",
                               CanvasAspectMatcher::MatchingModes::ReferenceResolution);
        canvas->SetActive(true);
        board = SceneObject::Create("Board")->AddComponent<LevelGrid>();
        SceneObject::Create("Screen Fitter")->AddComponent<ScreenFitter>();
    }
    void Resize(int width, int height)
    {
        target.Resize(width, height);
        Frames(2);
    }

    CanvasScaler* scaler = nullptr;
    LevelGrid* board = nullptr;
};

TEST_F(ScreenFitterTest, MenusAndBoardFollowTheScreenAcrossTheReferenceAspect)
{
    Frames(1);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1) << "wider than the reference: match the height";
    EXPECT_THAT(board->Scale(), IsNear(Vector3::One()));

    Resize(360, 800);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0) << "narrower: match the width";
    // 360 / 800 is 0.45 and 1080 / 1920 is 0.5625, so the board shrinks to 0.45 / 0.5625 = 0.8.
    EXPECT_THAT(board->Scale(), IsNear(Vector3::One() * ((360.0f / 800) / (1080.0f / 1920))));

    // Wide again: the scale has to return to 1, so a resize may not build on the 0.8 left by the
    // one before.
    Resize(1280, 720);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1);
    EXPECT_THAT(board->Scale(), IsNear(Vector3::One()));
}

TEST_F(ScreenFitterTest, AScreenReshapedBeforeTheFirstFrameIsFitted)
{
    // No frame has been run by this test yet, so the 1 was set while the constructor built the
    // canvas.
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1) << "matched at creation on the landscape picture";
    Resize(360, 800);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0);
}

} // namespace
