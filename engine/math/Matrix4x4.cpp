/*
 * Builds, combines and applies transforms, mostly by widening the floats to glm double matrices,
 * computing there and narrowing the result back to float. Element access by row and column, by
 * flat index and through the column and row functions all ends in one index table, so the storage
 * order is decided in a single place. Translate, Rotate and Scale are TRS with neutral values for
 * the other parts. MultiplyPoint3x4 and MultiplyVector skip glm and work on the float fields
 * directly.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <array>
#include <stdexcept>

namespace Engine
{
namespace
{

// The elements in storage order (column by column).
constexpr std::array<float Matrix4x4::*, 16> kElements = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// glm indexes the column first and Matrix4x4 the row first, so the two indices swap here and in
// FromGlm; copying them straight would transpose the matrix.
glm::dmat4 ToGlm(const Matrix4x4& m)
{
    glm::dmat4 result(0.0);
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            result[column][row] = m(row, column);
        }
    }
    return result;
}

Matrix4x4 FromGlm(const glm::dmat4& g)
{
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            result(row, column) = static_cast<float>(g[column][row]);
        }
    }
    return result;
}

// The glm constructor takes w first. Normalising matters because mat4_cast yields a pure rotation
// only for a unit quaternion.
glm::dquat ToGlm(const Quaternion& q)
{
    return glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
}

/// Throws std::out_of_range for a row or column index outside 0..3.
void CheckLine(int index)
{
    if (index < 0 || index > 3)
    {
        throw std::out_of_range("Invalid matrix index!");
    }
}

} // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                     const Vector4& column3)
{
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

Matrix4x4 Matrix4x4::Identity()
{
    return FromGlm(glm::dmat4(1.0));
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    glm::dmat4 turn = glm::mat4_cast(ToGlm(rotation));
    glm::dmat4 result(0.0);
    for (int column = 0; column < 3; ++column)
    {
        // Scaling the rotated axes gives rotation * scale, so the scale acts along the unrotated
        // axes. With scale (2, 1, 1) and 90 degrees about z, column 0 becomes (0, 2, 0), and the
        // point (1, 0, 0) goes to (0, 2, 0).
        result[column] = turn[column] * static_cast<double>(scale[column]);
    }
    result[3] = glm::dvec4(position.x, position.y, position.z, 1.0);
    return FromGlm(result);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset)
{
    return TRS(offset, Quaternion::Identity(), Vector3::One());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation)
{
    return TRS(Vector3::Zero(), rotation, Vector3::One());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale)
{
    return TRS(Vector3::Zero(), Quaternion::Identity(), scale);
}

float Matrix4x4::operator[](int index) const
{
    // Reuses the checked lookup of the other overload; the cast does no harm because the element
    // is only read and returned by value.
    return const_cast<Matrix4x4&>(*this)[index];
}

float& Matrix4x4::operator[](int index)
{
    if (index < 0 || index > 15)
    {
        throw std::out_of_range("Invalid matrix index!");
    }
    // Member pointers map the index to a named field: row 2, column 1 gives 2 + 4 * 1 = 6, which
    // is m21.
    return this->*kElements[static_cast<std::size_t>(index)];
}

Vector4 Matrix4x4::GetColumn(int index) const
{
    CheckLine(index);
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const
{
    CheckLine(index);
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column)
{
    CheckLine(index);
    for (int row = 0; row < 4; ++row)
    {
        (*this)(row, index) = column[row];
    }
}

void Matrix4x4::SetRow(int index, const Vector4& row)
{
    // The flat index alone would not stop a bad row in time: for row 4 it gives 4, 8 and 12, so
    // m01, m02 and m03 would be overwritten before 16 threw.
    CheckLine(index);
    for (int column = 0; column < 4; ++column)
    {
        (*this)(index, column) = row[column];
    }
}

Matrix4x4 Matrix4x4::Inverse() const
{
    glm::dmat4 m = ToGlm(*this);
    // The comparison is exact on purpose of scale: a uniform scale of 0.001 has a determinant of
    // about 1e-9 and must still invert to a scale of 1000.
    if (glm::determinant(m) == 0.0)
    {
        return Zero();
    }
    return FromGlm(glm::inverse(m));
}

Matrix4x4 Matrix4x4::Transpose() const
{
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::Determinant() const
{
    return static_cast<float>(glm::determinant(ToGlm(*this)));
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const
{
    Vector4 result = *this * Vector4(point.x, point.y, point.z, 1.0f);
    return Vector3(result.x, result.y, result.z) / result.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const
{
    // The fourth column is added unscaled, as if the point had w = 1. The bottom row is never
    // read, so a projection matrix needs MultiplyPoint.
    return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
            m10 * point.x + m11 * point.y + m12 * point.z + m13,
            m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const
{
    // Leaving out the fourth column equals w = 0. The result is not normalised, so a scaling
    // matrix changes the length of a direction.
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
            m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v)
{
    glm::dvec4 result = ToGlm(m) * glm::dvec4(v.x, v.y, v.z, v.w);
    return {static_cast<float>(result.x), static_cast<float>(result.y), static_cast<float>(result.z),
            static_cast<float>(result.w)};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int column = 0; column < 4; ++column)
    {
        if (!(a.GetColumn(column) == b.GetColumn(column)))
        {
            return false;
        }
    }
    return true;
}

} // namespace Engine
