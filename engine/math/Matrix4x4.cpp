/*
 * Implements a 4x4 float matrix that multiplies column vectors, stored as m_[row][column] with the
 * translation in the last column. TRS composes position, rotation and scale, and Translate, Rotate
 * and Scale are calls to it with neutral values for the other parts. There are two ways to invert:
 * inverse handles a general matrix through 2x2 minors, while InverseTRS works directly from the
 * parts. The indexed accessors check their arguments and throw; the other arithmetic reads m_
 * directly with loop or constant indices.
 */
#include "engine/math/Matrix4x4.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

void CheckIndex(int index, const char* what) {
    // Tested before the array is touched, as an index outside 0 to 3 would read or write beyond
    // it. The text names the axis, as in "Matrix4x4 row index 4".
    if (index < 0 || index > 3) {
        throw std::out_of_range(std::string("Matrix4x4 ") + what + " index " + std::to_string(index));
    }
}

// The rotation part of TRS times the scale, written into the upper 3x3 block.
void WriteRotationScale(float (&m)[4][4], const Quaternion& q, const Vector3& s) {
    // Expects a unit quaternion, as nothing here normalises it. For 90 degrees about z, z and w
    // are both about 0.7071, so zz and wz are 1 and the first column becomes (0, 1, 0): x turns
    // into y.
    const float x2 = q.x * 2.0f;
    const float y2 = q.y * 2.0f;
    const float z2 = q.z * 2.0f;
    const float xx = q.x * x2;
    const float yy = q.y * y2;
    const float zz = q.z * z2;
    const float xy = q.x * y2;
    const float xz = q.x * z2;
    const float yz = q.y * z2;
    const float wx = q.w * x2;
    const float wy = q.w * y2;
    const float wz = q.w * z2;
    // Each column is multiplied by one scale component, so a point is scaled along its own axes
    // before it is rotated.
    m[0][0] = (1.0f - (yy + zz)) * s.x;
    m[0][1] = (xy - wz) * s.y;
    m[0][2] = (xz + wy) * s.z;
    m[1][0] = (xy + wz) * s.x;
    m[1][1] = (1.0f - (xx + zz)) * s.y;
    m[1][2] = (yz - wx) * s.z;
    m[2][0] = (xz - wy) * s.x;
    m[2][1] = (yz + wx) * s.y;
    m[2][2] = (1.0f - (xx + yy)) * s.z;
}

float InverseOrZero(float f) {
    return f == 0.0f ? 0.0f : 1.0f / f;
}

// The 2x2 minors of rows 0-1 (s) and rows 2-3 (c) that the Laplace expansion along the first two rows
// pairs up; they give the determinant and every cofactor.
struct TwoRowMinors {
    // Both arrays list the column pairs in the same order: 01, 02, 03, 12, 13, 23.
    float s[6];
    float c[6];

    explicit TwoRowMinors(const float (&a)[4][4])
        : s{a[0][0] * a[1][1] - a[1][0] * a[0][1], a[0][0] * a[1][2] - a[1][0] * a[0][2],
            a[0][0] * a[1][3] - a[1][0] * a[0][3], a[0][1] * a[1][2] - a[1][1] * a[0][2],
            a[0][1] * a[1][3] - a[1][1] * a[0][3], a[0][2] * a[1][3] - a[1][2] * a[0][3]},
          c{a[2][0] * a[3][1] - a[3][0] * a[2][1], a[2][0] * a[3][2] - a[3][0] * a[2][2],
            a[2][0] * a[3][3] - a[3][0] * a[2][3], a[2][1] * a[3][2] - a[3][1] * a[2][2],
            a[2][1] * a[3][3] - a[3][1] * a[2][3], a[2][2] * a[3][3] - a[3][2] * a[2][3]} {}

    float Determinant() const {
        // Each minor of the upper rows meets the one below that uses the other two columns, so the
        // indices in a product add up to 5. For the identity only s[0] * c[5] = 1 remains.
        return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
    }
};

} // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                     const Vector4& column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    for (int i = 0; i < 4; ++i) {
        // Only the diagonal is written; the other entries rely on a default-constructed matrix
        // being zero, as the bottom row in TRS does too.
        m.m_[i][i] = 1.0f;
    }
    return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m;
    WriteRotationScale(m.m_, rotation, scale);
    m.m_[0][3] = position.x;
    m.m_[1][3] = position.y;
    m.m_[2][3] = position.z;
    m.m_[3][3] = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::InverseTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // (T R S)^-1 = S^-1 R^T T^-1: row i of R^T is column i of R, divided by scale i.
    const Matrix4x4 r = Rotate(rotation);
    // A zero scale has no reciprocal. Using 0 turns that row of the result into zeros instead of
    // infinities, so the flattened axis maps to 0.
    const float inverseScale[3] = {InverseOrZero(scale.x), InverseOrZero(scale.y), InverseOrZero(scale.z)};
    Matrix4x4 m;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m.m_[i][j] = r.m_[j][i] * inverseScale[i];
        }
        // Must follow the inner loop, since it uses the finished row to carry the position through
        // the inverse rotation and scale. With position x = 5, scale 2 and no rotation the row is
        // 0.5 and -2.5, so x = 7 maps back to 1.
        m.m_[i][3] = -(m.m_[i][0] * position.x + m.m_[i][1] * position.y + m.m_[i][2] * position.z);
    }
    m.m_[3][3] = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

float Matrix4x4::operator()(int row, int column) const {
    CheckIndex(row, "row");
    CheckIndex(column, "column");
    return m_[row][column];
}

// Returns a reference into the matrix, so it is valid only as long as the matrix lives.
float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row, "row");
    CheckIndex(column, "column");
    return m_[row][column];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, "column");
    return {m_[0][index], m_[1][index], m_[2][index], m_[3][index]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, "row");
    return {m_[index][0], m_[index][1], m_[index][2], m_[index][3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index, "column");
    m_[0][index] = column.x;
    m_[1][index] = column.y;
    m_[2][index] = column.z;
    m_[3][index] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex(index, "row");
    m_[index][0] = row.x;
    m_[index][1] = row.y;
    m_[index][2] = row.z;
    m_[index][3] = row.w;
}

float Matrix4x4::determinant() const {
    // Uses the same minors as inverse, so a matrix whose determinant is exactly 0 here is one for
    // which inverse returns zero().
    return TwoRowMinors(m_).Determinant();
}

Matrix4x4 Matrix4x4::inverse() const {
    const auto& a = m_;
    const TwoRowMinors minors(a);
    const float det = minors.Determinant();
    // Only an exact zero counts as singular; a nearly singular matrix is still inverted and may
    // give very large entries. A caller can recognise failure by the all-zero result, which no
    // real inverse equals.
    if (det == 0.0f) {
        return zero();
    }
    const float s0 = minors.s[0], s1 = minors.s[1], s2 = minors.s[2], s3 = minors.s[3], s4 = minors.s[4],
                s5 = minors.s[5];
    const float c0 = minors.c[0], c1 = minors.c[1], c2 = minors.c[2], c3 = minors.c[3], c4 = minors.c[4],
                c5 = minors.c[5];
    const float k = 1.0f / det;
    Matrix4x4 r;
    auto& b = r.m_;
    // The entries are the transposed cofactors divided by the determinant. The first two columns
    // of the result use the minors of the lower rows (c), the last two those of the upper rows
    // (s). For a diagonal of 2, 4, 5, 1, c5 is 5 and det is 40, so b[0][0] is 4 * 5 / 40 = 0.5.
    b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * k;
    b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * k;
    b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * k;
    b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * k;
    b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * k;
    b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * k;
    b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * k;
    b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * k;
    b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * k;
    b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * k;
    b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * k;
    b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * k;
    b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * k;
    b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * k;
    b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * k;
    b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * k;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m_[i][j] = m_[j][i];
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector3 affine = MultiplyPoint3x4(p);
    // The bottom row gives the homogeneous w, which matters for projections. For a matrix from TRS
    // that row is 0, 0, 0, 1, so w is 1 and MultiplyPoint3x4 gives the same point without the
    // division.
    const float w = m_[3][0] * p.x + m_[3][1] * p.y + m_[3][2] * p.z + m_[3][3];
    return affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m_[0][0] * p.x + m_[0][1] * p.y + m_[0][2] * p.z + m_[0][3],
            m_[1][0] * p.x + m_[1][1] * p.y + m_[1][2] * p.z + m_[1][3],
            m_[2][0] * p.x + m_[2][1] * p.y + m_[2][2] * p.z + m_[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    // The last column is left out, so directions and offsets are rotated and scaled but not moved.
    return {m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z,
            m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z,
            m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z};
}

Vector3 Matrix4x4::LossyScale(const Quaternion& rotation) const {
    // The diagonal of R^T * M: column j of M projected on axis j of the rotation.
    const Matrix4x4 r = Rotate(rotation);
    float scale[3] = {};
    for (int j = 0; j < 3; ++j) {
        // If the matrix was built by TRS with this same unit rotation, the result is its scale,
        // including signs: (2, -3, 4) comes back as such. Skew left by combined rotations and
        // uneven scales lies off the diagonal and is not reported.
        scale[j] = r.m_[0][j] * m_[0][j] + r.m_[1][j] * m_[1][j] + r.m_[2][j] * m_[2][j];
    }
    return {scale[0], scale[1], scale[2]};
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Exact comparison: 0 and -0 match, while a matrix holding NaN does not even equal
            // itself.
            if (m_[i][j] != other.m_[i][j]) {
                return false;
            }
        }
    }
    return true;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Row i of a times column j of b. With column vectors the product applies b first, so
            // Translate(t) * Scale(s) scales and then moves.
            r.m_[i][j] = a.m_[i][0] * b.m_[0][j] + a.m_[i][1] * b.m_[1][j] + a.m_[i][2] * b.m_[2][j] +
                         a.m_[i][3] * b.m_[3][j];
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    const auto& a = m.m_;
    // w decides whether the translation counts: 1 adds the last column in full, as for a point,
    // and 0 leaves it out, as for a direction.
    return {a[0][0] * v.x + a[0][1] * v.y + a[0][2] * v.z + a[0][3] * v.w,
            a[1][0] * v.x + a[1][1] * v.y + a[1][2] * v.z + a[1][3] * v.w,
            a[2][0] * v.x + a[2][1] * v.y + a[2][2] * v.z + a[2][3] * v.w,
            a[3][0] * v.x + a[3][1] * v.y + a[3][2] * v.z + a[3][3] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i) {
        // Compares column by column with Vector4's own ==, so the matrices match under whatever
        // rule vectors use; Equals is the exact test.
        if (!(a.GetColumn(i) == b.GetColumn(i))) {
            return false;
        }
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    for (int i = 0; i < 4; ++i) {
        // Prints one row per line, with the opening bracket before the first and the closing one
        // after the last; the leading space keeps the rows aligned.
        out << (i == 0 ? "[" : " ") << m.GetRow(i) << (i == 3 ? "]" : "\n");
    }
    return out;
}

} // namespace engine
