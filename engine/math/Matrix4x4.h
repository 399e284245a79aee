#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <iosfwd>

namespace engine {

// A 4x4 matrix acting on column vectors: p' = M * p, so A * B applies B first.
class Matrix4x4 {
public:
    // The zero matrix.
    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static constexpr Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // The inverse of TRS(position, rotation, scale). A zero scale component maps that axis to 0, so a
    // flattened object still gives usable local x and y where the general inverse has none.
    static Matrix4x4 InverseTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);

    // Entry at (row, column), each 0 to 3; std::out_of_range otherwise.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation part.
    Vector3 GetPosition() const { return {m_[0][3], m_[1][3], m_[2][3]}; }

    float determinant() const;
    // The general inverse; the zero matrix when the matrix is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // A point through the full matrix, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // A point through an affine matrix (the bottom row is taken as 0 0 0 1): faster, no division.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // A direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;
    // The scale along the axes of the given rotation: exact for a TRS with that rotation, and for a
    // hierarchy under non-uniform scale the axis-aligned part of its skew. Signs are kept.
    Vector3 LossyScale(const Quaternion& rotation) const;

    // Exact entry equality; == compares the columns with the vectors' tolerance.
    bool Equals(const Matrix4x4& other) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);

private:
    float m_[4][4] = {};
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

} // namespace engine
