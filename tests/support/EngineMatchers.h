/*
 * Prints the engine's math types readably in GoogleTest and compares them approximately. IsNear
 * wraps the expected value in a NearMatcher, which takes the largest component gap from the
 * Difference overload for that type and accepts it up to the tolerance. Its descriptions go
 * through Print to the same PrintTo functions that GoogleTest finds by argument-dependent lookup,
 * which is why those stand in the namespace of the types. A new type therefore needs a PrintTo and
 * a Difference before it can have an IsNear.
 */
#pragma once

// Test support for the engine's value types: readable printing for GoogleTest and approximate matchers.
// Include it in every test file that compares engine values, so that GoogleTest prints them alike everywhere.
//   EXPECT_THAT(rotation * Vector3::Forward(), Engine::IsNear(Vector3::Right()));
//   EXPECT_THAT(angle, Engine::IsNear(90.0f, 1e-3f));

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Ray2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>

namespace Engine
{

// Printing
namespace TestDetail
{

/// Writes "Name(a, b, ...)" with each float in its shortest exact form.
inline void WriteFloats(std::ostream* os, const char* name, std::initializer_list<float> values)
{
    *os << name << '(';
    // Empty before the first value and ", " from then on, so 1 and 0.5 under the name Vector2 give
    // "Vector2(1, 0.5)".
    const char* separator = "";
    for (float value : values)
    {
        *os << separator << testing::PrintToString(value);
        separator = ", ";
    }
    *os << ')';
}

} // namespace TestDetail

inline void PrintTo(const Vector2& v, std::ostream* os)
{
    TestDetail::WriteFloats(os, "Vector2", {v.x, v.y});
}
inline void PrintTo(const Vector3& v, std::ostream* os)
{
    TestDetail::WriteFloats(os, "Vector3", {v.x, v.y, v.z});
}
inline void PrintTo(const Vector4& v, std::ostream* os)
{
    TestDetail::WriteFloats(os, "Vector4", {v.x, v.y, v.z, v.w});
}
inline void PrintTo(const Vector2Int& v, std::ostream* os)
{
    *os << "Vector2Int(" << v.x << ", " << v.y << ')';
}
inline void PrintTo(const Vector3Int& v, std::ostream* os)
{
    *os << "Vector3Int(" << v.x << ", " << v.y << ", " << v.z << ')';
}
inline void PrintTo(const Quaternion& q, std::ostream* os)
{
    TestDetail::WriteFloats(os, "Quaternion", {q.x, q.y, q.z, q.w});
}
inline void PrintTo(const Color& c, std::ostream* os)
{
    TestDetail::WriteFloats(os, "Color", {c.r, c.g, c.b, c.a});
}
// Converting to int makes a channel print as a number even if its type is a character type, which
// a stream would write as a character.
inline void PrintTo(const Color32& c, std::ostream* os)
{
    *os << "Color32(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}
inline void PrintTo(const Rect& r, std::ostream* os)
{
    TestDetail::WriteFloats(os, "Rect", {r.x, r.y, r.width, r.height});
}
inline void PrintTo(const Bounds& b, std::ostream* os)
{
    *os << "Bounds(center: ";
    PrintTo(b.center, os);
    *os << ", extents: ";
    PrintTo(b.extents, os);
    *os << ')';
}
inline void PrintTo(const Ray& r, std::ostream* os)
{
    *os << "Ray(origin: ";
    PrintTo(r.origin, os);
    *os << ", direction: ";
    PrintTo(r.direction, os);
    *os << ')';
}
inline void PrintTo(const Ray2D& r, std::ostream* os)
{
    *os << "Ray2D(origin: ";
    PrintTo(r.origin, os);
    *os << ", direction: ";
    PrintTo(r.direction, os);
    *os << ')';
}
inline void PrintTo(const Plane& p, std::ostream* os)
{
    *os << "Plane(normal: ";
    PrintTo(p.normal, os);
    *os << ", distance: " << testing::PrintToString(p.distance) << ')';
}
inline void PrintTo(const Matrix4x4& m, std::ostream* os)
{
    *os << "Matrix4x4(rows: ";
    for (int row = 0; row < 4; ++row)
    {
        Vector4 line = m.GetRow(row);
        // The first row has no name and the others a blank as theirs, so the rows come out as
        // "(...) (...) (...) (...)".
        TestDetail::WriteFloats(os, row == 0 ? "" : " ", {line.x, line.y, line.z, line.w});
    }
    *os << ')';
}

// Differences (the largest per component; NaN when any component is NaN)
namespace TestDetail
{

// Expects gaps of zero or more, as the fold starts at 0.
inline float LargestGap(std::initializer_list<float> gaps)
{
    float largest = 0.0f;
    for (float gap : gaps)
    {
        // NaN needs its own exit: std::max(largest, gap) keeps largest when gap is NaN, so the NaN
        // would vanish and a broken value could match.
        if (std::isnan(gap))
        {
            return gap;
        }
        largest = std::max(largest, gap);
    }
    return largest;
}

// Equal values are settled first because infinity minus infinity is NaN; this way two equal
// infinities differ by 0. NaN equals nothing, itself included, so it reaches the subtraction and
// stays NaN.
inline float Difference(float a, float b)
{
    return a == b ? 0.0f : std::fabs(a - b);
}
inline float Difference(const Vector2& a, const Vector2& b)
{
    return LargestGap({Difference(a.x, b.x), Difference(a.y, b.y)});
}
inline float Difference(const Vector3& a, const Vector3& b)
{
    return LargestGap({Difference(a.x, b.x), Difference(a.y, b.y), Difference(a.z, b.z)});
}
inline float Difference(const Vector4& a, const Vector4& b)
{
    return LargestGap(
        {Difference(a.x, b.x), Difference(a.y, b.y), Difference(a.z, b.z), Difference(a.w, b.w)});
}
/// q and -q are the same rotation.
inline float Difference(const Quaternion& a, const Quaternion& b)
{
    // Measures the gap to b as given, then to b with all signs turned. For (0, 0, 0, 1) against
    // (0, 0, 0, -1) the first is 2 and the second 0, so the two match.
    float same =
        LargestGap({Difference(a.x, b.x), Difference(a.y, b.y), Difference(a.z, b.z), Difference(a.w, b.w)});
    float flipped = LargestGap(
        {Difference(a.x, -b.x), Difference(a.y, -b.y), Difference(a.z, -b.z), Difference(a.w, -b.w)});
    // A NaN component makes both gaps NaN, and returning the first passes it on to the matcher.
    return std::isnan(same) ? same : std::min(same, flipped);
}
inline float Difference(const Color& a, const Color& b)
{
    return LargestGap(
        {Difference(a.r, b.r), Difference(a.g, b.g), Difference(a.b, b.b), Difference(a.a, b.a)});
}

// The matchers print through these directly, so their descriptions never depend on which printer
// another test file made GoogleTest instantiate.
inline void Print(float value, std::ostream* os)
{
    *os << testing::PrintToString(value);
}
// Serves every type but float, for which the plain overload above is preferred; PrintTo is then
// chosen by the value's type.
template <typename T>
void Print(const T& value, std::ostream* os)
{
    PrintTo(value, os);
}

/// Matches values whose components all lie within a tolerance of the expected ones.
template <typename T>
class NearMatcher : public testing::MatcherInterface<const T&>
{
public:
    NearMatcher(const T& expected, float tolerance) : m_expected(expected), m_tolerance(tolerance) {}

    bool MatchAndExplain(const T& actual, testing::MatchResultListener* listener) const override
    {
        float difference = Difference(actual, m_expected);
        *listener << "which differs by " << difference;
        // A gap equal to the tolerance still matches. NaN fails the comparison, so a value with a
        // NaN component does not match even an expected value with the same one.
        return difference <= m_tolerance;
    }
    void DescribeTo(std::ostream* os) const override
    {
        *os << "is within " << m_tolerance << " of ";
        Print(m_expected, os);
    }
    void DescribeNegationTo(std::ostream* os) const override
    {
        *os << "is not within " << m_tolerance << " of ";
        Print(m_expected, os);
    }

private:
    // A copy, because the matcher can outlive the temporary that was handed to IsNear.
    T m_expected;
    // Applies to each component, not to the distance: at 1e-4 a vector that is off by 9e-5 on all
    // three axes still matches.
    float m_tolerance;
};

// MakeMatcher takes ownership of the new object, so nothing here deletes it.
template <typename T>
testing::Matcher<const T&> MakeNear(const T& expected, float tolerance)
{
    return testing::MakeMatcher(new NearMatcher<T>(expected, tolerance));
}

} // namespace TestDetail

// Approximate matchers: every component within tolerance of the expected one
inline testing::Matcher<const float&> IsNear(float expected, float tolerance = 1e-4f)
{
    // The tolerance is absolute. From 1024 upwards neighbouring floats lie more than 1e-4 apart,
    // so there the default accepts only the exact value and a larger one has to be passed.
    return TestDetail::MakeNear(expected, tolerance);
}
inline testing::Matcher<const Vector2&> IsNear(const Vector2& expected, float tolerance = 1e-4f)
{
    return TestDetail::MakeNear(expected, tolerance);
}
inline testing::Matcher<const Vector3&> IsNear(const Vector3& expected, float tolerance = 1e-4f)
{
    return TestDetail::MakeNear(expected, tolerance);
}
inline testing::Matcher<const Vector4&> IsNear(const Vector4& expected, float tolerance = 1e-4f)
{
    return TestDetail::MakeNear(expected, tolerance);
}
/// q and -q match alike: they are the same rotation.
inline testing::Matcher<const Quaternion&> IsNear(const Quaternion& expected, float tolerance = 1e-4f)
{
    // The tolerance is on the four components, not on an angle in degrees.
    return TestDetail::MakeNear(expected, tolerance);
}
inline testing::Matcher<const Color&> IsNear(const Color& expected, float tolerance = 1e-4f)
{
    // Alpha counts like the other three channels.
    return TestDetail::MakeNear(expected, tolerance);
}
/// Every channel within tolerance, the rounding of blending: EXPECT_TRUE(ChannelsNear(pixel, expected)).
inline testing::AssertionResult ChannelsNear(const Color32& actual, const Color32& expected,
                                             int tolerance = 2)
{
    // Stops at the first channel that is too far off, but the message shows both colours whole.
    // With the default tolerance 130 passes for an expected 128 and 131 fails.
    for (int channel = 0; channel < 4; ++channel)
        if (std::abs(actual[channel] - expected[channel]) > tolerance)
            return testing::AssertionFailure()
                   << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
    return testing::AssertionSuccess();
}

} // namespace Engine
