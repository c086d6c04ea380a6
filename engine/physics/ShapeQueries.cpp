/*
 * Answers overlap, ray and nearest-point questions for two kinds of shape: a Round, which is a
 * segment a-b with a radius (a sphere when both ends meet), and an oriented box. Penetration and
 * Raycast pick a helper by kind. Tests of a Round or a ray against a box run in the box's own
 * frame, where it is axis-aligned around the origin, and rotate the result back. Nothing is kept
 * between calls.
 */
#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

namespace engine::ShapeQueries {

namespace {

constexpr float kTiny = 1e-6f;

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  // kTiny is a length, so it is squared to compare with len2. Without this exit a segment of no
  // length would divide by zero.
  if (len2 <= kTiny * kTiny) return a;
  return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// The closest points of segments p1-q1 and p2-q2.
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
  // s and t are the places along the two segments, from 0 to 1; a and e are the squared lengths. A
  // segment too short to have a direction keeps its place at 0, which avoids dividing by its
  // length.
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  const float eps = kTiny * kTiny;
  if (a <= eps && e <= eps) {
  } else if (a <= eps) {
    t = Mathf::Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= eps) {
      s = Mathf::Clamp01(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // denom falls to zero for parallel segments, where no single s is best, so the start is
      // taken and t follows from it.
      s = denom > eps ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      // Once t is clamped to an end, s must be solved again for that end. With p1 (0,0,0), q1
      // (4,0,0), p2 (1,1,0), q2 (2,2,0), s is 0 and t is -1; t becomes 0 and s becomes 4/16 =
      // 0.25, the point right below p2.
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

Vector3 ClampToBox(Vector3 p, Vector3 e) {
  return {Mathf::Clamp(p.x, -e.x, e.x), Mathf::Clamp(p.y, -e.y, e.y), Mathf::Clamp(p.z, -e.z, e.z)};
}

// Any direction across the segment, for shapes whose cores meet exactly.
Vector3 FallbackNormal(Vector3 segment) {
  const Vector3 n = Vector3::ProjectOnPlane(Vector3::up(), segment);
  return n.sqrMagnitude() > kTiny ? n.normalized() : Vector3::right();
}

std::optional<Vector3> RoundRound(const ColliderShape& a, const ColliderShape& b) {
  Vector3 ca, cb;
  ClosestSegmentSegment(a.a, a.b, b.a, b.b, ca, cb);
  // Points from b to a, so the result pushes a away. Radii 1 and 0.5 with cores 1.2 apart give a
  // move of 0.3.
  const Vector3 delta = ca - cb;
  const float d = delta.magnitude();
  const float reach = a.radius + b.radius;
  if (d > reach) return std::nullopt;
  const Vector3 n = d > kTiny ? delta / d : FallbackNormal(a.b - a.a);
  return n * (reach - d);
}

// Round shape `r` against box `box`: the move of r that separates them.
std::optional<Vector3> RoundBox(const ColliderShape& r, const ColliderShape& box) {
  const Quaternion inv = Quaternion::Inverse(box.rotation);
  const Vector3 a = inv * (r.a - box.center);
  const Vector3 b = inv * (r.b - box.center);
  const Vector3 e = box.halfExtents;
  // Distance from the segment to the box is convex along the segment.
  auto distSq = [&](float t) {
    const Vector3 p = Vector3::LerpUnclamped(a, b, t);
    return (p - ClampToBox(p, e)).sqrMagnitude();
  };
  // Each round compares two inner points and drops the outer third beyond the farther one, which
  // convexity allows. After 48 rounds the range has shrunk by (2/3)^48, to about 4e-9. A sphere
  // skips the search, since every t gives the same point.
  float lo = 0.0f, hi = 1.0f;
  if ((b - a).sqrMagnitude() > kTiny * kTiny) {
    for (int i = 0; i < 48; ++i) {
      const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
      if (distSq(m1) <= distSq(m2))
        hi = m2;
      else
        lo = m1;
    }
  }
  const Vector3 p = Vector3::LerpUnclamped(a, b, (lo + hi) * 0.5f);
  const Vector3 q = ClampToBox(p, e);
  const float d = (p - q).magnitude();
  if (d > r.radius) return std::nullopt;
  if (d > kTiny) return box.rotation * ((p - q) / d * (r.radius - d));
  // The core reaches into the box: push out through the nearest face.
  float best = std::numeric_limits<float>::max();
  Vector3 move;
  // With p inside the box there is no direction from q to p, so the whole shape, radius included,
  // is measured against both faces of each axis. For half extent 1 and a sphere of radius 0.5 at
  // 0.8, leaving upward costs 1 - 0.3 = 0.7 and downward 1.3 + 1 = 2.3, so it moves up by 0.7.
  for (int i = 0; i < 3; ++i) {
    const float lowEnd = std::min(a[i], b[i]) - r.radius;
    const float highEnd = std::max(a[i], b[i]) + r.radius;
    const float up = e[i] - lowEnd;
    const float down = highEnd + e[i];
    Vector3 axis;
    axis[i] = 1.0f;
    if (up < best) {
      best = up;
      move = axis * up;
    }
    if (down < best) {
      best = down;
      move = axis * -down;
    }
  }
  return box.rotation * move;
}

// Separating axis test: two boxes are apart exactly when their projections leave a gap on one of
// the six face directions or nine edge cross products. If none does, the axis of least overlap
// gives the move.
std::optional<Vector3> BoxBox(const ColliderShape& a, const ColliderShape& b) {
  const std::array<Vector3, 3> A{a.rotation * Vector3::right(), a.rotation * Vector3::up(),
                                 a.rotation * Vector3::forward()};
  const std::array<Vector3, 3> B{b.rotation * Vector3::right(), b.rotation * Vector3::up(),
                                 b.rotation * Vector3::forward()};
  const Vector3 toB = b.center - a.center;
  float best = std::numeric_limits<float>::max();
  Vector3 move;
  auto test = [&](Vector3 axis, bool isEdge) {
    const float len = axis.magnitude();
    if (len < 1e-4f) return true;  // parallel edges: their face axes decide
    axis = axis / len;
    float ra = 0.0f, rb = 0.0f;
    for (int i = 0; i < 3; ++i) {
      ra += a.halfExtents[i] * std::fabs(Vector3::Dot(A[static_cast<size_t>(i)], axis));
      rb += b.halfExtents[i] * std::fabs(Vector3::Dot(B[static_cast<size_t>(i)], axis));
    }
    const float dist = Vector3::Dot(toB, axis);
    const float overlap = ra + rb - std::fabs(dist);
    // Zero overlap is a touch and passes; only a real gap separates.
    if (overlap < 0.0f) return false;
    // Face axes win ties, so boxes resting face to face part along the face normal.
    if (isEdge ? overlap + 1e-4f < best : overlap < best) {
      best = overlap;
      // The axis is turned away from b. Half extents of 1 and centers 1.5 apart along +x overlap
      // by 0.5, so a moves -0.5 in x.
      move = (dist > 0.0f ? -axis : axis) * overlap;
    }
    return true;
  };
  for (const Vector3& ax : A)
    if (!test(ax, false)) return std::nullopt;
  for (const Vector3& bx : B)
    if (!test(bx, false)) return std::nullopt;
  for (const Vector3& ax : A)
    for (const Vector3& bx : B)
      if (!test(Vector3::Cross(ax, bx), true)) return std::nullopt;
  return move;
}

// Needs a unit dir, which makes the quadratic's leading factor 1. From 5 units before the center
// of a sphere of radius 1, b is -5, cc is 24 and disc is 1, so t is 4.
std::optional<RayHit> RaySphere(Vector3 origin, Vector3 dir, Vector3 c, float radius) {
  const Vector3 m = origin - c;
  const float b = Vector3::Dot(m, dir);
  const float cc = Vector3::Dot(m, m) - radius * radius;
  if (cc > 0.0f && b > 0.0f) return std::nullopt;
  const float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  const Vector3 p = origin + dir * t;
  const Vector3 n = radius > kTiny ? (p - c) / radius : -dir;
  return RayHit{p, n, t};
}

std::optional<RayHit> RayRound(const ColliderShape& s, const Ray& ray, Vector3 dir) {
  const Vector3 o = ray.origin;
  // Must come before the partial tests: from inside the tube, a ray could still enter an end
  // sphere and report a false hit.
  if ((o - ClosestOnSegment(s.a, s.b, o)).sqrMagnitude() < s.radius * s.radius) return std::nullopt;
  std::optional<RayHit> best = RaySphere(o, dir, s.a, s.radius);
  auto keep = [&](const std::optional<RayHit>& h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  const Vector3 axis = s.b - s.a;
  const float len = axis.magnitude();
  if (len <= kTiny) return best;
  keep(RaySphere(o, dir, s.b, s.radius));
  const Vector3 u = axis / len;
  const Vector3 m = o - s.a;
  // Taking out the part along the axis turns the side of the capsule into a circle test. A ray
  // parallel to the axis leaves qa near zero and can only enter through the end spheres.
  const Vector3 dPerp = dir - u * Vector3::Dot(dir, u);
  const Vector3 mPerp = m - u * Vector3::Dot(m, u);
  const float qa = Vector3::Dot(dPerp, dPerp);
  if (qa > kTiny * kTiny) {
    const float qb = Vector3::Dot(mPerp, dPerp);
    const float qc = Vector3::Dot(mPerp, mPerp) - s.radius * s.radius;
    const float disc = qb * qb - qa * qc;
    if (disc >= 0.0f) {
      const float t = (-qb - std::sqrt(disc)) / qa;
      const float h = Vector3::Dot(m + dir * t, u);
      // The quadratic describes an endless cylinder, so a hit counts only between the ends; past
      // them the spheres decide.
      if (t >= 0.0f && h >= 0.0f && h <= len) {
        const Vector3 p = o + dir * t;
        const Vector3 n = (p - (s.a + u * h)).normalized();
        keep(RayHit{p, n, t});
      }
    }
  }
  return best;
}

std::optional<RayHit> RayBox(const ColliderShape& s, const Ray& ray, Vector3 dir) {
  const Quaternion inv = Quaternion::Inverse(s.rotation);
  const Vector3 o = inv * (ray.origin - s.center);
  const Vector3 d = inv * dir;
  const Vector3 e = s.halfExtents;
  // The ray is inside the box from the last entry into a pair of faces to the first exit. From x =
  // -3 heading +x at half extent 1, t1 is 2 and t2 is 4, so it enters at 2 with normal -x.
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  Vector3 normal;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-9f) {
      // A ray parallel to these faces never crosses them: it misses if it starts outside them,
      // otherwise they set no limit.
      if (std::fabs(o[i]) > e[i]) return std::nullopt;
      continue;
    }
    float t1 = (-e[i] - o[i]) / d[i];
    float t2 = (e[i] - o[i]) / d[i];
    float side = -1.0f;  // entering through the face on the negative side
    if (t1 > t2) {
      std::swap(t1, t2);
      side = 1.0f;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      normal = Vector3::zero();
      normal[i] = side;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return std::nullopt;
  }
  if (tEnter < 0.0f) return std::nullopt;  // behind, or starting inside
  return RayHit{ray.origin + dir * tEnter, s.rotation * normal, tEnter};
}

}  // namespace

std::optional<Vector3> Penetration(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind == ColliderShapeKind::Round && b.kind == ColliderShapeKind::Round) return RoundRound(a, b);
  if (a.kind == ColliderShapeKind::Round) return RoundBox(a, b);
  if (b.kind == ColliderShapeKind::Round) {
    const auto m = RoundBox(b, a);
    if (!m) return std::nullopt;
    // RoundBox moved b, so the move is reversed to apply to a.
    return -*m;
  }
  return BoxBox(a, b);
}

std::optional<RayHit> Raycast(const ColliderShape& s, const Ray& ray, float maxDistance) {
  const Vector3 dir = ray.direction.normalized();
  // The negated comparison also turns away a NaN distance, which a plain test for below zero would
  // let through.
  if (dir.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
  auto hit = s.kind == ColliderShapeKind::Box ? RayBox(s, ray, dir) : RayRound(s, ray, dir);
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

Vector3 ClosestPoint(const ColliderShape& s, Vector3 p) {
  if (s.kind == ColliderShapeKind::Box) {
    const Vector3 local = Quaternion::Inverse(s.rotation) * (p - s.center);
    return s.center + s.rotation * ClampToBox(local, s.halfExtents);
  }
  const Vector3 c = ClosestOnSegment(s.a, s.b, p);
  const Vector3 d = p - c;
  const float len = d.magnitude();
  // Also keeps the division below from meeting a zero length when p lies on the core.
  if (len <= s.radius) return p;
  return c + d / len * s.radius;
}

}  // namespace engine::ShapeQueries
