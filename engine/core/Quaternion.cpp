/*
 * Builds, blends and reads back rotations held as quaternions. AngleAxis turns degrees into a
 * half-angle quaternion, and Euler multiplies three of those in an order that eulerAngles undoes.
 * Products apply the right operand first. Slerp and RotateTowards only choose a fraction for
 * SlerpUnclamped, which, like rotating a vector, expects unit inputs.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const Quaternion qx = AngleAxis(xDeg, Vector3::right());
  const Quaternion qy = AngleAxis(yDeg, Vector3::up());
  const Quaternion qz = AngleAxis(zDeg, Vector3::forward());
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  // No turn (the usual case of Euler's other axes): sin(+-0) is that zero and cos(+-0) is 1, exactly.
  if (half == 0.0f) return {n.x * half, n.y * half, n.z * half, 1.0f};
  const float s = std::sin(half);
  // A 90 degree turn about up halves to 45 degrees and gives (0, 0.707, 0, 0.707).
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) {
    // Looking straight along up: any right vector perpendicular to forward will do.
    r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f);
  }
  r = r.normalized();
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix columns are r, u, f.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  // Each branch divides by s, four times the component it takes as 0.25 * s, so the choice keeps
  // that component large. Facing backwards gives the diagonal -1, 1, -1 and trace -1: the first
  // formula would divide by zero, while the m11 branch has s = 4 and yields (0, 1, 0, 0).
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q.w = 0.25f * s;
    q.x = (m21 - m12) / s;
    q.y = (m02 - m20) / s;
    q.z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q.w = (m21 - m12) / s;
    q.x = 0.25f * s;
    q.y = (m01 + m10) / s;
    q.z = (m02 + m20) / s;
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q.w = (m02 - m20) / s;
    q.x = (m01 + m10) / s;
    q.y = 0.25f * s;
    q.z = (m12 + m21) / s;
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q.w = (m10 - m01) / s;
    q.x = (m02 + m20) / s;
    q.y = (m12 + m21) / s;
    q.z = 0.25f * s;
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  // Opposite directions leave a cross product near zero, so any axis perpendicular to a serves for
  // the half turn. Crossing with right fails when a lies along it, hence the second try with up.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // The parts are sin and 1 + cos of the full angle, which normalize to the half-angle form: right
  // to up gives (0, 0, 1, 1), a 90 degree turn.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value treats q and -q as the same rotation, and the cap keeps rounding from
  // pushing acos outside its domain.
  const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // Rotations within about 0.16 degrees count as equal; RotateTowards then returns its target
  // instead of dividing by a tiny angle.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but takes the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Near-equal inputs make sin(theta) tiny, so blend linearly instead of dividing by it.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
  }
  const float theta = std::acos(std::min(d, 1.0f));
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): q = qy * qx * qz.
  const Quaternion q = normalized();
  const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // Near a pitch of 90 or -90, yaw and roll turn about the same axis, so roll becomes 0 and yaw
  // takes both: Euler(90, 30, 10) reads back as (90, 20, 0).
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  auto wrap = [](float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, so the top end folds to 0.
    if (r >= 359.9995f) r = 0.0f;
    return r;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

}  // namespace engine
