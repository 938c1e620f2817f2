/*
 * Establishes the conventions of the 4x4 matrix: column vectors, column-major storage, translation
 * in the last column and products that apply the right-hand factor first. Most checks push a known
 * point through a matrix and compare where it lands, so a mistake in order or layout shows up as a
 * wrong position. Inverses are checked against the same points, and a matrix without an inverse
 * has its own defined result.
 */
#include "engine/math/Matrix4x4.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine
{
namespace
{

// No scale in the table has a zero component, because each case also inverts its matrix.
TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates)
{
    struct Case
    {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 point;
        Vector3 expected;
    };
    const Case cases[] = {
        {Vector3::Zero(), Quaternion::Identity(), Vector3::One(), Vector3(1.0f, 2.0f, 3.0f),
         Vector3(1.0f, 2.0f, 3.0f)},
        {Vector3(10.0f, 0.0f, -5.0f), Quaternion::Identity(), Vector3::One(), Vector3(1.0f, 2.0f, 3.0f),
         Vector3(11.0f, 2.0f, -2.0f)},
        {Vector3::Zero(), Quaternion::Identity(), Vector3(2.0f, 3.0f, -1.0f), Vector3(1.0f, 1.0f, 1.0f),
         Vector3(2.0f, 3.0f, -1.0f)},
        // (2, 0, 0) scaled to (4, 0, 0), turned a quarter about z to (0, 4, 0), moved by (1, 1, 1).
        {Vector3::One(), Quaternion::AngleAxis(90.0f, Vector3::Forward()), Vector3(2.0f, 1.0f, 1.0f),
         Vector3(2.0f, 0.0f, 0.0f), Vector3(1.0f, 5.0f, 1.0f)},
        // (0, 0, 1) scaled to (0, 0, 3), turned a quarter about y to (3, 0, 0), moved by (0, 2, 0).
        {Vector3(0.0f, 2.0f, 0.0f), Quaternion::AngleAxis(90.0f, Vector3::Up()), Vector3(1.0f, 1.0f, 3.0f),
         Vector3::Forward(), Vector3(3.0f, 2.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.point) + " -> " + testing::PrintToString(c.expected));
        Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        EXPECT_THAT(m.MultiplyPoint(c.point), IsNear(c.expected));
        EXPECT_THAT(m.MultiplyPoint3x4(c.point), IsNear(c.expected));
        // A direction ignores translation, so the position is taken off the expected point. In the
        // fourth case (1, 5, 1) - (1, 1, 1) = (0, 4, 0).
        EXPECT_THAT(m.MultiplyVector(c.point), IsNear(c.expected - c.position));
        EXPECT_THAT(m.Inverse().MultiplyPoint(c.expected), IsNear(c.point));
        // Eq goes through the matrix type's own operator==, so this line also depends on how that
        // operator treats rounding.
        EXPECT_THAT(m * m.Inverse(), testing::Eq(Matrix4x4::Identity()));
    }
}

TEST(Matrix4x4, StorageIsColumnMajorWithTranslationInTheLastColumn)
{
    Matrix4x4 m = Matrix4x4::Translate(Vector3(7.0f, 8.0f, 9.0f));
    EXPECT_EQ(m.m03, 7.0f);
    EXPECT_EQ(m.m13, 8.0f);
    EXPECT_EQ(m.m23, 9.0f);
    // Flat index 12 is column 3 times 4 plus row 0, the same element as m03. The two-argument form
    // takes the row first.
    EXPECT_EQ(m[12], 7.0f);
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7.0f, 8.0f, 9.0f, 1.0f));
    EXPECT_EQ(m.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 7.0f));
    // Transposing turns the translation column into the bottom row.
    EXPECT_EQ(m.Transpose().GetRow(3), Vector4(7.0f, 8.0f, 9.0f, 1.0f));
    m.SetColumn(0, Vector4(2.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.m00, 2.0f);
    // Flat indices run from 0 to 15 and columns from 0 to 3; the first value past either end
    // throws.
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
}

TEST(Matrix4x4, ProductsComposeRightToLeft)
{
    Matrix4x4 move = Matrix4x4::Translate(Vector3(1.0f, 0.0f, 0.0f));
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::AngleAxis(90.0f, Vector3::Forward()));
    // The turn comes first: (1, 0, 0) becomes (0, 1, 0) and is then moved to (1, 1, 0). In the
    // next line the move comes first, giving (2, 0, 0) and then (0, 2, 0).
    EXPECT_THAT((move * turn).MultiplyPoint(Vector3::Right()), IsNear(Vector3(1.0f, 1.0f, 0.0f)));
    EXPECT_THAT((turn * move).MultiplyPoint(Vector3::Right()), IsNear(Vector3(0.0f, 2.0f, 0.0f)));
    EXPECT_THAT(turn * Vector4(1.0f, 0.0f, 0.0f, 0.0f), IsNear(Vector4(0.0f, 1.0f, 0.0f, 0.0f)));
    // The determinant is the volume factor, 2 * 3 * 4 = 24, and a pure rotation keeps volume at 1.
    EXPECT_THAT(Matrix4x4::Scale(Vector3(2.0f, 3.0f, 4.0f)).Determinant(), IsNear(24.0f));
    EXPECT_THAT(turn.Determinant(), IsNear(1.0f));
}

// Scaling y by 0 flattens space and cannot be undone. The inverse is then the zero matrix, with no
// exception, so a caller who needs to know must look at the determinant or the result.
TEST(Matrix4x4, SingularMatrixInvertsToZero)
{
    Matrix4x4 flat = Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, MultiplyPointDividesByW)
{
    Matrix4x4 m = Matrix4x4::Identity();
    m.SetRow(3, Vector4(0.0f, 0.0f, 1.0f, 0.0f)); // w becomes z
    // Here w is 2, so (2, 4, 2) is divided down to (1, 2, 1). MultiplyPoint3x4 ignores the bottom
    // row and leaves the point undivided.
    EXPECT_THAT(m.MultiplyPoint(Vector3(2.0f, 4.0f, 2.0f)), IsNear(Vector3(1.0f, 2.0f, 1.0f)));
    EXPECT_THAT(m.MultiplyPoint3x4(Vector3(2.0f, 4.0f, 2.0f)), IsNear(Vector3(2.0f, 4.0f, 2.0f)));
}

} // namespace
} // namespace Engine
