/*
 * Asks TypeInfo for each 2D and 3D physics component in turn and drops the results, so the calls
 * matter only for what the request itself sets up. The list is written by hand: a new component
 * type needs its own line here to be included.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace Engine
{

void RegisterPhysicsTypes()
{
    TypeInfo::Of<Rigidbody2D>();
    TypeInfo::Of<BoxCollider2D>();
    TypeInfo::Of<CircleCollider2D>();
    TypeInfo::Of<CapsuleCollider2D>();
    TypeInfo::Of<PolygonCollider2D>();
    TypeInfo::Of<EdgeCollider2D>();
    TypeInfo::Of<BoxCollider>();
    TypeInfo::Of<SphereCollider>();
    TypeInfo::Of<CapsuleCollider>();
    TypeInfo::Of<MeshCollider>();
    TypeInfo::Of<CharacterController>();
}

} // namespace Engine
