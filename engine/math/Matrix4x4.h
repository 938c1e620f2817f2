#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine
{

/// A 4x4 float matrix for transforming column vectors; mRC is row R, column C, stored column by column.
struct Matrix4x4
{
    // Column 0, 1, 2, 3
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    /// All zeros.
    constexpr Matrix4x4() = default;
    /// From its four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    // Constants and builders
    static constexpr Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();
    /// Scales by scale, then turns by rotation, then moves by position.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);

    // Elements
    /// Elements in storage order: index = row + 4 * column; any other index throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    float operator()(int row, int column) const { return (*this)[row + 4 * column]; }
    float& operator()(int row, int column) { return (*this)[row + 4 * column]; }
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // Algebra
    /// The zero matrix when this one cannot be inverted.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    // Transforming
    /// Full projective transform: divides by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// Affine transform (the bottom row is taken as 0, 0, 0, 1); faster than MultiplyPoint.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    /// Rotation and scale only, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;
};

/// Applies b first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
/// Approximate: every column equal as Vector4.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

} // namespace Engine
