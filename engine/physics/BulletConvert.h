#pragma once
// Conversions between the engine's maths types and Bullet's. The numbers map
// one to one: Bullet's right-handed maths on the same components gives the
// engine's left-handed picture (y up, z forward, x right).

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine::physics_detail {

inline btVector3 to_bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 to_vec(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion to_bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion to_quat(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform to_bt(const Vector3& p, const Quaternion& q) { return btTransform(to_bt(q), to_bt(p)); }

} // namespace engine::physics_detail
