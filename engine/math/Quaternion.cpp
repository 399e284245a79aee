#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace engine {

namespace {

constexpr float kDotEpsilon = 0.000001f;

// Near x = ±90 one of the two half-angle sums below has no length left and carries only noise; under this
// share of the other the turn about the shared axis is read into y alone and z reads 0.
constexpr float kGimbalShare = 0.000001f;

// An angle in degrees mapped into [0, 360); -0 becomes 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    if (wrapped >= 360.0f) {
        wrapped = 0.0f;
    }
    return wrapped + 0.0f;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float halfX = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float halfY = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float halfZ = zDegrees * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(halfX);
    const float cx = std::cos(halfX);
    const float sy = std::sin(halfY);
    const float cy = std::cos(halfY);
    const float sz = std::sin(halfZ);
    const float cz = std::cos(halfZ);
    // The product qY * qX * qZ written out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    // With half angles p = x/2, a = y/2, b = z/2, the product Y * X * Z gives
    //   w + x = (cos p + sin p) cos(a - b),   y - z = (cos p + sin p) sin(a - b),
    //   w - x = (cos p - sin p) cos(a + b),   y + z = (cos p - sin p) sin(a + b).
    // Every rotation has such a form with x in [-90, 90], where both factors are >= 0; a quaternion of the
    // opposite sign only adds whole turns. Reading the sums and differences directly stays accurate up to
    // gimbal lock, where matrix entries would lose y and z in rounding noise.
    const float diffSin = y - z;
    const float diffCos = w + x;
    const float sumSin = y + z;
    const float sumCos = w - x;
    const float diffLength = std::hypot(diffSin, diffCos); // (cos p + sin p) = sqrt 2 sin(p + 45)
    const float sumLength = std::hypot(sumSin, sumCos);    // (cos p - sin p) = sqrt 2 cos(p + 45)
    if (diffLength == 0.0f && sumLength == 0.0f) {
        return Vector3::zero();
    }
    const float ex = 2.0f * std::atan2(diffLength, sumLength) - Mathf::PI * 0.5f;
    float halfSum = std::atan2(sumSin, sumCos);
    float halfDiff = std::atan2(diffSin, diffCos);
    if (sumLength < kGimbalShare * diffLength) {
        halfSum = halfDiff; // x = 90: only y - z is defined
    } else if (diffLength < kGimbalShare * sumLength) {
        halfDiff = halfSum; // x = -90: only y + z is defined
    }
    const float ey = halfSum + halfDiff;
    const float ez = halfSum - halfDiff;
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const float length = axis.magnitude();
    if (length == 0.0f) {
        return identity();
    }
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float scale = std::sin(half) / length;
    return {axis.x * scale, axis.y * scale, axis.z * scale, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.Equals(Vector3::zero()) || b.Equals(Vector3::zero())) {
        return identity();
    }
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -1.0f + kDotEpsilon) {
        // Opposite directions: half a turn about any axis square to from; prefer one off the x axis,
        // so that up to down turns about z.
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        if (axis.sqrMagnitude() < kDotEpsilon) {
            axis = Vector3::Cross(a, Vector3::up());
        }
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (a x b, 1 + a.b) normalized is the rotation by the angle between them.
    const Vector3 axis = Vector3::Cross(a, b);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    const float lengthSquared = Dot(rotation, rotation);
    if (lengthSquared == 0.0f) {
        return rotation;
    }
    const float inverse = 1.0f / lengthSquared;
    return {-rotation.x * inverse, -rotation.y * inverse, -rotation.z * inverse, rotation.w * inverse};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kDotEpsilon) {
        return 0.0f;
    }
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    if (cosine > 1.0f - kDotEpsilon) {
        // Nearly the same rotation: the arc is a line.
        return Lerp(a, end, t);
    }
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Normalize(
        {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& p) {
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
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - kDotEpsilon;
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace engine
