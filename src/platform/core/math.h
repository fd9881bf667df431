/*
 * Supplies header-only vector, quaternion and colour arithmetic. Operators return new values, and
 * the compound assignments are written in terms of them. Angles enter and leave Quat in degrees
 * and are turned into radians only around the trigonometric calls. Rotations are built by
 * axisAngle(), combined with operator* and applied by rotate(), which expects a unit quaternion.
 */
#pragma once
// Small value types for positions, directions, rotations and colours.
#include <cmath>

namespace platform {

constexpr float kDegToRad = 3.1415927f / 180.0f;
constexpr float kRadToDeg = 57.29578f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of each component, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where only lengths are compared; compare it with a squared limit.
    constexpr float sqrLength() const { return x * x + y * y; }
    /// Unit vector in the same direction; the zero vector stays zero.
    Vec2 normalized() const {
        float l = length();
        // Lengths up to 1e-5 count as zero, which also keeps the division away from zero.
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at z = 0
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-5f ? *this / l : Vec3{};
    }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
/// Component-wise product, as scales combine.
constexpr Vec3 scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    // Order matters: x cross y gives +z, y cross x gives -z.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

/// A rotation in 3D. The game turns things about z only; the navigation bake also needs x.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static Quat axisAngle(Vec3 axis, float degrees) {
        // A quaternion stores half the angle: 90 degrees about z gives z and w of about 0.7071
        // each.
        float half = degrees * kDegToRad * 0.5f;
        float s = std::sin(half);
        // The axis may have any length; without this step a longer one would give a quaternion
        // that also scales.
        Vec3 a = axis.normalized();
        return {a.x * s, a.y * s, a.z * s, std::cos(half)};
    }
    static Quat aboutZ(float degrees) { return axisAngle({0, 0, 1}, degrees); }
    /// Rotations applied z, then x, then y, each in degrees.
    static Quat euler(float xDeg, float yDeg, float zDeg) {
        // The right-hand factor of a product acts first, so this reads from right to left.
        return aboutY(yDeg) * aboutX(xDeg) * aboutZ(zDeg);
    }
    static Quat aboutX(float degrees) { return axisAngle({1, 0, 0}, degrees); }
    static Quat aboutY(float degrees) { return axisAngle({0, 1, 0}, degrees); }

    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // The conjugate, which equals the inverse only for a unit quaternion.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    constexpr Vec3 rotate(Vec3 v) const {
        Vec3 q{x, y, z};
        // Shorter equivalent of q * v * inverse(q). For 90 degrees about z and v = (1, 0, 0), t is
        // (0, 1.414, 0), t * w is (0, 1, 0) and cross(q, t) is (-1, 0, 0), which sum to (0, 1, 0).
        Vec3 t = cross(q, v) * 2.0f;
        return v + t * w + cross(q, t);
    }
    /// The angle about z of the turned x axis, in degrees within (-180, 180].
    float angleZ() const {
        // Measured from the turned axis, so full turns are lost: aboutZ(270) reads back as about
        // -90.
        Vec3 r = rotate({1, 0, 0});
        return std::atan2(r.y, r.x) * kRadToDeg;
    }
    // Compares components, so q and its negation differ although they turn vectors alike.
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;  ///< each in [0, 1]
    bool operator==(const Color&) const = default;
};

inline float clamp01(float v) {
    // NaN fails both tests and comes back unchanged.
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float lerp(float a, float b, float t) {
    // t isn't clamped: lerp(10, 20, 1.5) gives 25.
    return a + (b - a) * t;
}

}  // namespace platform
