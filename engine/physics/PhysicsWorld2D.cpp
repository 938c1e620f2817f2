// The 2D world over the solver. Sections, in order:
//   distance and overlap of fixtures · the world (attaching colliders, pushing and writing back poses,
//   contacts and callbacks, queries) · the public face.

#include "engine/physics/PhysicsWorld2D.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactEvents2D.h"
#include "engine/physics/FixtureBuilding2D.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/Poses2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeInfo.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace Engine
{

namespace
{

using Detail::BeganContact;
using Detail::BodyState2D;
using Detail::ChainLink2D;
using Detail::ColliderState2D;
using Detail::ContactEvent;
using Detail::CreateFixture;
using Detail::Finite;
using Detail::FromB2;
using Detail::Handle;
using Detail::KeyLess;
using Detail::Native;
using Detail::NearestBody;
using Detail::Phase;
using Detail::Pose2D;
using Detail::Raise;
using Detail::ReadPose;
using Detail::Receivers;
using Detail::Same;
using Detail::SameLocalPose;
using Detail::SamePose;
using Detail::StateOf;
using Detail::ToB2;
using Detail::Touch;
using Detail::TouchingPair;
using Detail::VelocityOf;
using Detail::ZTurn;

// Dynamic leaves the switch instead of returning, so a value outside the enumerators also becomes
// a dynamic body.
b2BodyType ToB2(RigidbodyType2D type)
{
    switch (type)
    {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

// ---- distance and overlap of fixtures ----

/// Two shapes closer than this overlap (the solver's own overlap test uses it).
constexpr float OverlapDistance = 10.0f * b2_epsilon;

/// The fixture's shape for distance tests: circles keep their radius, the thin skin the solver keeps
/// around polygons and edges is left out so that queries see the exact outline.
b2DistanceProxy FixtureProxy(const b2Fixture& fixture, int child)
{
    b2DistanceProxy proxy;
    // child picks one edge of a chain; circles, polygons and single edges have just child 0.
    proxy.Set(fixture.GetShape(), child);
    if (fixture.GetType() != b2Shape::e_circle)
        proxy.m_radius = 0.0f;
    return proxy;
}

// Radii count, so two circles of radius 1 with centres 5 apart give 3. Overlapping shapes give 0
// however deep they lie, which is why depth is measured separately by MeasureOverlap.
b2DistanceOutput ProxyDistance(const b2DistanceProxy& a, const b2Transform& transformA,
                               const b2DistanceProxy& b, const b2Transform& transformB)
{
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = transformA;
    input.transformB = transformB;
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess; a count of 0 tells it that there is none.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

/// A fixture's child shape without the solver's skin, for measuring how deep two outlines overlap.
struct ExactShape
{
    // Tells which one of the three shapes below is filled in; the others stay as constructed.
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
};

// Works on copies, so setting the radius to 0 leaves the shape that the solver simulates
// untouched.
ExactShape Exact(const b2Fixture& fixture, int child)
{
    ExactShape exact;
    exact.type = fixture.GetType();
    switch (exact.type)
    {
    case b2Shape::e_circle:
        exact.circle = *static_cast<const b2CircleShape*>(fixture.GetShape());
        break;
    case b2Shape::e_polygon:
        exact.polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
        exact.polygon.m_radius = 0.0f;
        break;
    case b2Shape::e_edge:
        exact.edge = *static_cast<const b2EdgeShape*>(fixture.GetShape());
        exact.edge.m_radius = 0.0f;
        break;
    case b2Shape::e_chain:
        static_cast<const b2ChainShape*>(fixture.GetShape())->GetChildEdge(&exact.edge, child);
        exact.edge.m_radius = 0.0f;
        // A chain's child is passed on as a plain edge, so Collide and CollideRank need no chain
        // case.
        exact.type = b2Shape::e_edge;
        break;
    case b2Shape::e_typeCount:
        break;
    }
    return exact;
}

/// The contact of a with b as the solver sees it; false for pairs it has no test for (two edges).
bool Collide(const ExactShape& a, const b2Transform& transformA, const ExactShape& b,
             const b2Transform& transformB, b2Manifold& manifold)
{
    using Type = b2Shape::Type;
    // Each branch expects a's rank to be no higher than b's. A circle as a with a polygon as b
    // would fall through to false, so callers order the two by CollideRank first.
    if (a.type == Type::e_circle && b.type == Type::e_circle)
        b2CollideCircles(&manifold, &a.circle, transformA, &b.circle, transformB);
    else if (a.type == Type::e_polygon && b.type == Type::e_circle)
        b2CollidePolygonAndCircle(&manifold, &a.polygon, transformA, &b.circle, transformB);
    else if (a.type == Type::e_polygon && b.type == Type::e_polygon)
        b2CollidePolygons(&manifold, &a.polygon, transformA, &b.polygon, transformB);
    else if (a.type == Type::e_edge && b.type == Type::e_circle)
        b2CollideEdgeAndCircle(&manifold, &a.edge, transformA, &b.circle, transformB);
    else if (a.type == Type::e_edge && b.type == Type::e_polygon)
        b2CollideEdgeAndPolygon(&manifold, &a.edge, transformA, &b.polygon, transformB);
    else
        return false;
    return true;
}

/// The solver's contact tests take edges before polygons before circles.
int CollideRank(const ExactShape& shape)
{
    return shape.type == b2Shape::e_edge ? 0 : shape.type == b2Shape::e_polygon ? 1 : 2;
}

// Exact took the skin off polygons and edges, so the world manifold must be given 0 for them as
// well, or its separations would include a skin that the shapes no longer have.
float Radius(const ExactShape& shape)
{
    return shape.type == b2Shape::e_circle ? shape.circle.m_radius : 0.0f;
}

/// How two overlapping outlines lie against each other: the separation (0 or less), the points of a and b
/// across it and the direction in which b leaves a.
struct ShapeOverlap
{
    float separation = 0.0f;
    b2Vec2 pointA{0.0f, 0.0f};
    b2Vec2 pointB{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
};

/// The overlap of child shapes that touch, measured at their deepest contact point.
ShapeOverlap MeasureOverlap(const b2Fixture& fixtureA, int childA, const b2Fixture& fixtureB, int childB,
                            const b2DistanceOutput& touching)
{
    ExactShape a = Exact(fixtureA, childA);
    ExactShape b = Exact(fixtureB, childB);
    const b2Transform& transformA = fixtureA.GetBody()->GetTransform();
    const b2Transform& transformB = fixtureB.GetBody()->GetTransform();
    // A circle (rank 2) as A and a polygon (rank 1) as B are tested as B against A, and the normal
    // is turned back below.
    bool swapped = CollideRank(a) > CollideRank(b);
    b2Manifold manifold;
    manifold.pointCount = 0;
    bool known = swapped ? Collide(b, transformB, a, transformA, manifold)
                         : Collide(a, transformA, b, transformB, manifold);
    // The answer when no manifold can be had, as for two crossing edges: no depth, no direction,
    // and the points from the distance test.
    ShapeOverlap overlap{0.0f, touching.pointA, touching.pointB, b2Vec2(0.0f, 0.0f)};
    if (!known || manifold.pointCount == 0)
        return overlap;
    b2WorldManifold world;
    // Shapes, transforms and radii must go in with the order that Collide used, since the manifold
    // is stored relative to its first shape.
    if (swapped)
        world.Initialize(&manifold, transformB, Radius(b), transformA, Radius(a));
    else
        world.Initialize(&manifold, transformA, Radius(a), transformB, Radius(b));
    // The more negative separation is the deeper one: -0.3 at point 1 beats -0.1 at point 0. The
    // second entry is read only when the manifold has two points.
    int deepest = manifold.pointCount > 1 && world.separations[1] < world.separations[0] ? 1 : 0;
    // Capped at 0, so rounding can't report a gap between shapes already found to touch.
    float separation = std::min(world.separations[deepest], 0.0f);
    // The solver's normal leads from the first shape tested to the second; after a swap that is
    // from b to a.
    b2Vec2 normal = swapped ? -world.normal : world.normal;
    b2Vec2 middle = world.points[deepest];
    overlap.separation = separation;
    overlap.normal = normal;
    // The solver's point lies midway between the two surfaces. With middle x = 1, separation -0.2
    // and normal (1, 0), pointA is at 1.1 and pointB at 0.9: each outline reaches past the other
    // by the depth.
    overlap.pointA = middle - 0.5f * separation * normal;
    overlap.pointB = middle + 0.5f * separation * normal;
    return overlap;
}

// b2Transform's default constructor doesn't set a usable value. Query shapes are already in world
// coordinates and need a transform that changes nothing.
b2Transform Identity()
{
    b2Transform transform;
    transform.SetIdentity();
    return transform;
}

} // namespace

// ---- the world ----

struct PhysicsWorld2D::Impl final : b2ContactFilter, b2ContactListener
{
    // This gravity lasts only until the first Step, which sets it from settings.
    Impl() : world(b2Vec2(0.0f, -9.81f)), layers(PhysicsLayers::Project())
    {
        // Bodies that come to rest are still simulated, and their contacts still updated, at each
        // step.
        world.SetAllowSleeping(false);
        // The solver keeps raw pointers to this object for both roles, so it must stay at one
        // address; the deleted copy operations ensure that.
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    b2World world;
    Physics2DSettings settings;
    PhysicsLayers layers;
    /// In the order they were enabled.
    std::vector<std::unique_ptr<ColliderState2D>> colliders;
    /// In the order they were made.
    std::vector<std::unique_ptr<BodyState2D>> bodies;
    // Colliders waiting for Attach at the next Flush. The pending flag in each record keeps a
    // collider from being listed twice, and RemoveCollider must take a freed record out.
    std::vector<ColliderState2D*> pending;
    // Rigid bodies whose mass is to be worked out again at the next Flush. DestroyBody removes its
    // body from here before the record is freed.
    std::vector<BodyState2D*> massDirty;
    /// Sorted by key.
    std::vector<TouchingPair> touching;
    // The contacts that started during the current step, with the velocities from before their
    // impact; AddEvent looks enter events up in it.
    std::vector<BeganContact> began;
    // Rebuilt after each step. The entries hold raw b2Contact pointers, so they are used up before
    // callbacks run, which may destroy bodies and with them the contacts.
    std::vector<Touch> touches;
    /// The step's contact events and their points, kept between steps for their room.
    std::vector<ContactEvent> events;
    std::vector<ContactPoint2D> eventPoints;
    /// Room for the pairs touching after this step, swapped with `touching` once they are known.
    std::vector<TouchingPair> nowTouching;
    Collision2D raised;
    /// The receivers by object, kept while no component is added or freed anywhere; a map whose entries
    /// stay put, as events point into it while it grows.
    std::unordered_map<SceneObject*, std::vector<Ref<Behaviour>>> receiverCache;
    // The value of SceneObject::ComponentChanges() for which receiverCache holds.
    unsigned receiverStamp = 0;
    b2AABB worldBounds{};
    // Set by whatever moves, adds or removes bodies or fixtures. WorldBounds then recomputes the
    // box on demand rather than after each change.
    bool boundsDirty = true;
    // Goes up once per Push. A body's cached scale counts only while its scaleStamp equals this.
    unsigned pushStamp = 0;
    const TypeInfo& behaviourType = TypeInfo::Of<Behaviour>();
    const TypeInfo& colliderType = TypeInfo::Of<Collider2D>();
    const TypeInfo& rigidbodyType = TypeInfo::Of<Rigidbody2D>();

    // Solver callbacks
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override
    {
        // The solver asks this when two fixtures' boxes first meet and again after a Refilter.
        // Changing the matrix alone therefore doesn't end a contact that already exists.
        return layers.Collides(StateOf(fixtureA)->layer, StateOf(fixtureB)->layer);
    }
    void BeginContact(b2Contact* contact) override
    {
        ColliderState2D* a = StateOf(contact->GetFixtureA());
        ColliderState2D* b = StateOf(contact->GetFixtureB());
        // Read here because the impulses of this contact haven't been applied yet; after the step
        // the bodies may already have bounced.
        Vector2 velocityA = FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        Vector2 velocityB = FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
        // The lower id always goes first, in touches and pairs too, so one collision has one key
        // whichever fixture the solver puts first.
        if (a->id > b->id)
        {
            std::swap(a, b);
            std::swap(velocityA, velocityB);
        }
        began.push_back({a->id, b->id, velocityA, velocityB});
    }

    // Records
    BodyState2D* BodyOf(const Rigidbody2D& rigidbody)
    {
        // The way from component to record: the stored handle gives the b2Body, whose user data
        // points at the record. Null while the rigid body isn't in the solver.
        return rigidbody.m_body ? StateOf(Native(rigidbody.m_body)) : nullptr;
    }
    // Only notes the collider down; the work waits for Flush. Several changes between two steps or
    // queries thus cost one rebuild.
    void Queue(ColliderState2D& state)
    {
        if (state.pending)
            return;
        state.pending = true;
        pending.push_back(&state);
    }
    void MarkMass(BodyState2D& body)
    {
        // Flush calls ApplyMass on the rigid body without a null check, so a collider's own static
        // body must never get onto the list.
        if (!body.rigidbody || body.massDirty)
            return;
        body.massDirty = true;
        massDirty.push_back(&body);
    }

    // Bodies
    BodyState2D& MakeBody(const b2BodyDef& definition, Rigidbody2D* rigidbody, Transform* transform,
                          const Pose2D& pose)
    {
        // Allocated on its own so that its address holds while the vector grows: the b2Body's user
        // data and the collider records point at it.
        auto state = std::make_unique<BodyState2D>();
        state->rigidbody = rigidbody;
        state->transform = transform;
        // Both remembered poses start equal to the body's, so neither Push nor WriteBack takes the
        // creation for a movement.
        state->read = pose;
        state->written = pose;
        b2BodyDef withState = definition;
        withState.position = ToB2(pose.position);
        withState.angle = pose.angle;
        withState.userData.pointer = reinterpret_cast<uintptr_t>(state.get());
        state->body = world.CreateBody(&withState);
        bodies.push_back(std::move(state));
        boundsDirty = true;
        return *bodies.back();
    }
    void AddBody(Rigidbody2D& rigidbody)
    {
        if (rigidbody.m_body)
            return;
        b2BodyDef definition;
        definition.type = ToB2(rigidbody.m_bodyType);
        // The solver's velocity setters ignore static bodies, but a definition isn't checked, so
        // the velocity is left at zero here.
        if (definition.type != b2_staticBody)
        {
            definition.linearVelocity = ToB2(rigidbody.m_velocity);
            // The component counts in degrees per second and the solver in radians: 180 becomes
            // about 3.14.
            definition.angularVelocity = rigidbody.m_angularVelocity * Mathf::Deg2Rad;
        }
        definition.linearDamping = rigidbody.m_linearDrag;
        definition.angularDamping = rigidbody.m_angularDrag;
        definition.gravityScale = rigidbody.m_gravityScale;
        definition.fixedRotation = rigidbody.m_freezeRotation;
        Transform* transform = rigidbody.GetTransform();
        BodyState2D& body = MakeBody(definition, &rigidbody, transform, ReadPose(*transform));
        rigidbody.m_body = Handle(body.body);
        MarkMass(body);
        // Colliders at or below this object may so far hang on static bodies of their own or on a
        // body higher up. Queueing them lets Attach choose their nearest body again.
        for (Collider2D* collider : rigidbody.GetSceneObject()->GetComponentsInChildren<Collider2D>())
            if (collider->m_state)
                Queue(*collider->m_state);
    }
    void DestroyBody(BodyState2D& body)
    {
        // The solver frees the fixtures along with the body, so callers first make the collider
        // records forget them. After the erase below, the body reference itself is dead.
        world.DestroyBody(body.body);
        std::erase(massDirty, &body);
        std::erase_if(bodies, [&](const auto& entry) { return entry.get() == &body; });
        boundsDirty = true;
    }
    void RemoveBody(Rigidbody2D& rigidbody)
    {
        BodyState2D* body = BodyOf(rigidbody);
        if (!body)
            return;
        // Kept on the component, so that adding the body again continues with the same motion.
        rigidbody.m_velocity = FromB2(body->body->GetLinearVelocity());
        rigidbody.m_angularVelocity = body->body->GetAngularVelocity() * Mathf::Rad2Deg;
        // The lists are cleared without DestroyFixture because DestroyBody below frees the
        // fixtures. With body set to null, the later Detach won't touch them a second time.
        for (ColliderState2D* collider : body->colliders)
        {
            collider->fixtures.clear();
            collider->shapes.clear();
            collider->body = nullptr;
            Queue(*collider);
        }
        rigidbody.m_body = nullptr;
        DestroyBody(*body);
    }

    // Attaching colliders
    void AddCollider(Collider2D& collider)
    {
        if (collider.m_state)
            return;
        auto state = std::make_unique<ColliderState2D>();
        state->collider = &collider;
        state->transform = collider.GetTransform();
        state->id = collider.InstanceId();
        state->layer = collider.GetSceneObject()->Layer();
        collider.m_state = state.get();
        colliders.push_back(std::move(state));
        // No fixture exists yet; the next Flush finds the body and builds the shapes.
        Queue(*collider.m_state);
    }
    void RemoveCollider(Collider2D& collider)
    {
        ColliderState2D* state = collider.m_state;
        if (!state)
            return;
        // Detach needs the record, and Flush would follow a freed pointer left in pending, so the
        // record is freed last. Pairs in touching are left alone: the next step misses them and
        // gives them their exit events.
        Detach(*state);
        std::erase(pending, state);
        collider.m_state = nullptr;
        std::erase_if(colliders, [&](const auto& entry) { return entry.get() == state; });
    }
    void DestroyFixtures(ColliderState2D& state)
    {
        // After RemoveBody the body is null and its fixtures are already gone, so there is nothing
        // left to destroy one by one.
        if (state.body)
            for (b2Fixture* fixture : state.fixtures)
                state.body->body->DestroyFixture(fixture);
        state.fixtures.clear();
        state.shapes.clear();
        boundsDirty = true;
    }
    void Detach(ColliderState2D& state)
    {
        DestroyFixtures(state);
        BodyState2D* body = state.body;
        if (!body)
            return;
        std::erase(body->colliders, &state);
        state.body = nullptr;
        // A static body made for this collider goes with it. A rigid body stays and only has its
        // mass worked out again without these shapes.
        if (state.ownBody)
            DestroyBody(*body);
        else
            MarkMass(*body);
        state.ownBody = false;
    }
    void Attach(ColliderState2D& state)
    {
        // Starting from a detached state lets the same path serve first attachment, change of body
        // and rebuild.
        Detach(state);
        if (!state.collider->IsAlive())
            return;
        Rigidbody2D* owner = NearestBody(*state.collider);
        // The owner isn't in the solver yet, so the collider stays without fixtures. AddBody
        // queues it again when the owner arrives.
        if (owner && !owner->m_body)
        {
            Measure(state, nullptr);
            return;
        }
        state.ownBody = owner == nullptr;
        // A default b2BodyDef describes a static body, which is what a collider without a rigid
        // body needs.
        if (state.ownBody)
            state.body = &MakeBody(b2BodyDef(), nullptr, state.transform, ReadPose(*state.transform));
        else
            state.body = BodyOf(*owner);
        state.body->colliders.push_back(&state);
        Build(state);
    }
    /// Records where the collider hangs and maps its own space into its body's (bodyTransform), through
    /// the local poses below the body's object and then the body's own scale.
    void Measure(ColliderState2D& state, Transform* bodyTransform)
    {
        state.chain.clear();
        state.linksBelowBody = 0;
        Affine2D mapping;
        bool below = true;
        // Goes on past the body up to the root, so that StillFits can also notice a change of
        // parent higher up.
        for (Transform* transform = state.transform; transform; transform = transform->Parent())
        {
            // Turns false at the body's object and stays false. With a null bodyTransform it holds
            // up to the root, so the mapping leads to world space.
            below = below && transform != bodyTransform;
            state.chain.push_back(
                {transform, transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()});
            if (!below)
                continue;
            // Parents multiply from the left. For collider C under P under body B the mapping is P
            // * C, linksBelowBody is 2 and the chain is C, P, B and B's ancestors.
            mapping = Affine2D::LocalPose(*transform) * mapping;
            ++state.linksBelowBody;
        }
        state.bodyScale = bodyTransform ? bodyTransform->LossyScale() : Vector3::One();
        // The body's position and rotation come from the solver, so only its scale is baked into
        // the shapes. A collider on the body's own object has no links below it and gets that
        // scale alone.
        state.toBody = Affine2D::Scale(Vector2(state.bodyScale)) * mapping;
    }
    /// True while nothing that shapes the collider or decides its body has changed since it was built.
    bool StillFits(ColliderState2D& state)
    {
        Transform* transform = state.transform;
        for (std::size_t i = 0; i < state.chain.size(); ++i)
        {
            const ChainLink2D& link = state.chain[i];
            // Above the body only the identity of each ancestor counts, because their movement
            // moves the body as a whole. Below it, a changed local pose shifts the shape against
            // the body.
            if (transform != link.transform ||
                (static_cast<int>(i) < state.linksBelowBody && !SameLocalPose(*transform, link)))
                return false;
            transform = transform->Parent();
        }
        // The walk must end exactly where the chain does; a transform left over means that the old
        // root has been given a parent. A collider without a body never fits and is queued again.
        return !transform && state.body && Same(ScaleOf(*state.body), state.bodyScale);
    }
    const Vector3& ScaleOf(BodyState2D& body)
    {
        // Push raises the stamp before it checks colliders, so many colliders on one body share a
        // single LossyScale call.
        if (body.scaleStamp != pushStamp)
        {
            body.scale = body.transform->LossyScale();
            body.scaleStamp = pushStamp;
        }
        return body.scale;
    }
    void Build(ColliderState2D& state)
    {
        DestroyFixtures(state);
        // Must come before BuildShapes, which takes the toBody mapping computed here.
        Measure(state, state.body->transform);
        state.layer = state.collider->GetSceneObject()->Layer();
        std::vector<Shape2D> shapes;
        state.collider->BuildShapes(state.toBody, shapes);
        // A shape for which CreateFixture returns null is left out of both lists, so shapes[i]
        // always belongs to fixtures[i].
        for (const Shape2D& shape : shapes)
            if (b2Fixture* fixture = CreateFixture(*state.body->body, state, shape))
            {
                state.fixtures.push_back(fixture);
                state.shapes.push_back(shape);
            }
        MarkMass(*state.body);
    }
    /// Applies the attachments and masses asked for since the last flush.
    void Flush()
    {
        while (!pending.empty())
        {
            std::vector<ColliderState2D*> queue;
            // The list is taken out before it is walked. A collider queued during an Attach lands
            // on the fresh list and gets its turn in the next round of the loop.
            queue.swap(pending);
            for (ColliderState2D* state : queue)
            {
                // Cleared before Attach, so that the collider can be queued again from then on.
                state->pending = false;
                Attach(*state);
            }
        }
        // Masses come after all attachments: a body that gained three colliders is worked out
        // once, with all of them in place.
        for (BodyState2D* body : massDirty)
        {
            body->massDirty = false;
            body->rigidbody->ApplyMass();
        }
        massDirty.clear();
    }

    // Pushing and writing back poses
    /// Pushes moved transforms to their bodies, rebuilds colliders that changed against their body, and
    /// takes destroyed components out at once (before their disabling handlers run).
    void Push()
    {
        // Settles new bodies and colliders first, so the loops below compare against up-to-date
        // records.
        Flush();
        ++pushStamp;
        std::vector<Rigidbody2D*> deadBodies;
        for (const auto& body : bodies)
        {
            // Only collected here, since RemoveBody erases from the vector being walked.
            if (body->rigidbody && !body->rigidbody->IsAlive())
                deadBodies.push_back(body->rigidbody);
            // The flag is a cheap first filter and is left set here, because the collider loop
            // below still has to read it.
            if (!body->transform->HasChanged())
                continue;
            Pose2D pose = ReadPose(*body->transform);
            // A transform can be flagged without a new position or angle, for instance after a
            // change of scale. The body is then left alone.
            if (SamePose(pose, body->read))
                continue;
            body->read = pose;
            body->body->SetTransform(ToB2(pose.position), pose.angle);
            boundsDirty = true;
        }
        std::vector<Collider2D*> deadColliders;
        for (const auto& state : colliders)
        {
            if (!state->collider->IsAlive())
            {
                deadColliders.push_back(state->collider);
                continue;
            }
            // Refilter makes the solver ask ShouldCollide again about existing contacts, and that
            // reads the layer stored here. The shapes don't depend on the layer, so nothing is
            // rebuilt.
            if (int layer = state->collider->GetSceneObject()->Layer(); layer != state->layer)
            {
                state->layer = layer;
                for (b2Fixture* fixture : state->fixtures)
                    fixture->Refilter();
            }
            if (!state->transform->HasChanged())
                continue;
            // A collider that merely moved along with its body passes this check and keeps its
            // fixtures.
            if (!StillFits(*state))
                Queue(*state);
            state->transform->SetHasChanged(false);
        }
        // RemoveBody queues the body's colliders. RemoveCollider takes those that are dead as well
        // off the queue, and the Flush at the end attaches the rest anew.
        for (Rigidbody2D* rigidbody : deadBodies)
            RemoveBody(*rigidbody);
        for (Collider2D* collider : deadColliders)
            RemoveCollider(*collider);
        // Comes after the collider loop, which relies on the same flags.
        for (const auto& body : bodies)
            body->transform->SetHasChanged(false);
        Flush();
    }
    void WriteBack()
    {
        for (const auto& body : bodies)
        {
            // The solver doesn't move static bodies; for them the transform leads and Push carries
            // its pose over.
            if (!body->rigidbody || body->body->GetType() == b2_staticBody)
                continue;
            Pose2D pose{FromB2(body->body->GetPosition()), body->body->GetAngle()};
            // Compared with the last pose written, so a body at rest leaves its transform
            // untouched.
            if (SamePose(pose, body->written))
                continue;
            body->written = pose;
            // Without this, the next Push would see the solver's own movement as one made from
            // outside and set the body again.
            body->read = pose;
            Transform& transform = *body->transform;
            // The simulation is flat: depth is kept from the transform, while the rotation becomes
            // a pure turn about z.
            transform.SetPositionAndRotation({pose.position.x, pose.position.y, transform.Position().z},
                                             ZTurn(pose.angle));
            transform.SetHasChanged(false);
        }
    }
    void Step(float deltaTime)
    {
        // Brings in what was moved, added or destroyed since the last step, before the solver
        // runs.
        Push();
        world.SetGravity(ToB2(settings.gravity));
        // BeginContact fills this during world.Step, so it is emptied directly before.
        began.clear();
        // Settings below 1 still give the solver one iteration of each kind.
        world.Step(deltaTime, std::max(settings.velocityIterations, 1),
                   std::max(settings.positionIterations, 1));
        boundsDirty = true;
        WriteBack();
        // Follows WriteBack, so callbacks see transforms that match the bodies.
        ContactEvents();
        // Callbacks run last, when the solver is done and all events are complete. The events
        // carry copied points instead of solver contacts, and their receiver lists stay in the
        // cache until the next ContactEvents.
        for (const ContactEvent& event : events)
        {
            std::span<const ContactPoint2D> points(eventPoints.data() + event.firstPoint, event.pointCount);
            Raise(event, points, true, raised);
            Raise(event, points, false, raised);
        }
    }
    void MoveBody(Rigidbody2D& rigidbody, const Vector2& position, float radians)
    {
        BodyState2D* body = BodyOf(rigidbody);
        if (!body)
            return;
        // Sets the solver body and the transform together, and records the pose as both written
        // and read, so neither Push nor WriteBack repeats the move.
        body->body->SetTransform(ToB2(position), radians);
        Transform& transform = *body->transform;
        transform.SetPositionAndRotation({position.x, position.y, transform.Position().z}, ZTurn(radians));
        transform.SetHasChanged(false);
        body->written = {position, radians};
        body->read = body->written;
        boundsDirty = true;
    }

    // Contacts and callbacks
    /// The behaviours on object that may take physics callbacks, looked up again once components change.
    const std::vector<Ref<Behaviour>>& ReceiversOn(SceneObject* object)
    {
        if (auto cached = receiverCache.find(object); cached != receiverCache.end())
            return cached->second;
        std::vector<Ref<Behaviour>> receivers;
        for (Component* component : object->Components())
        {
            const TypeInfo& type = component->GetTypeInfo();
            // The first test is what makes the static_cast below valid. Colliders and rigid bodies
            // are left out as receivers.
            if (type.IsSubclassOf(behaviourType) && !type.IsSubclassOf(colliderType) &&
                !type.IsSubclassOf(rigidbodyType))
                receivers.emplace_back(static_cast<Behaviour*>(component));
        }
        return receiverCache.emplace(object, std::move(receivers)).first->second;
    }
    Receivers GatherReceivers(const Ref<Collider2D>& collider, const Ref<Rigidbody2D>& body)
    {
        Receivers receivers;
        SceneObject* colliderObject = collider.Get() ? collider.Get()->GetSceneObject() : nullptr;
        SceneObject* bodyObject = body.Get() ? body.Get()->GetSceneObject() : nullptr;
        // A collider or body that is gone gives no receivers, so an exit event may reach just the
        // other side.
        if (colliderObject && colliderObject->IsAlive())
            receivers.own = &ReceiversOn(colliderObject);
        // When collider and body sit on the same object, it is listed once, so its behaviours
        // don't get the callback twice.
        if (bodyObject && bodyObject != colliderObject && bodyObject->IsAlive())
            receivers.body = &ReceiversOn(bodyObject);
        return receivers;
    }
    static bool IsTrigger(const Touch& touch)
    {
        // One trigger is enough to make the whole pair a trigger pair.
        return touch.a->collider->IsTrigger() || touch.b->collider->IsTrigger();
    }
    TouchingPair MakePair(const Touch& touch)
    {
        TouchingPair pair;
        pair.idA = touch.idA;
        pair.idB = touch.idB;
        pair.trigger = IsTrigger(touch);
        pair.a = touch.a->collider;
        pair.b = touch.b->collider;
        RefreshBodies(pair, touch);
        return pair;
    }
    /// Points the pair at the bodies its colliders are on now.
    static void RefreshBodies(TouchingPair& pair, const Touch& touch)
    {
        Rigidbody2D* bodyA = touch.a->ownBody ? nullptr : touch.a->body->rigidbody;
        Rigidbody2D* bodyB = touch.b->ownBody ? nullptr : touch.b->body->rigidbody;
        if (pair.bodyA.Get() != bodyA)
            pair.bodyA = bodyA;
        if (pair.bodyB.Get() != bodyB)
            pair.bodyB = bodyB;
    }
    void CollectTouches()
    {
        touches.clear();
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
        {
            // The solver keeps a contact as soon as the enlarged boxes of two fixtures overlap;
            // this leaves those whose shapes really touch.
            if (!contact->IsTouching())
                continue;
            ColliderState2D* a = StateOf(contact->GetFixtureA());
            ColliderState2D* b = StateOf(contact->GetFixtureB());
            // Remembered for AppendPoints, as the solver's normal still follows the original
            // fixture order.
            bool flipped = a->id > b->id;
            if (flipped)
                std::swap(a, b);
            touches.push_back({a->id, b->id, a, b, contact, flipped, touches.size()});
        }
        // Colliders with several fixtures can have several contacts under one key; sorting puts
        // them side by side. std::sort doesn't keep the order of equal entries, so the order of
        // discovery breaks ties.
        std::sort(touches.begin(), touches.end(),
                  [](const Touch& x, const Touch& y)
                  {
                      if (x.idA != y.idA || x.idB != y.idB)
                          return KeyLess(x.idA, x.idB, y.idA, y.idB);
                      return x.order < y.order;
                  });
    }
    /// Adds an event for pair when anyone receives it; touches [first, last) are its solver contacts.
    void AddEvent(Phase phase, const TouchingPair& pair, std::size_t first, std::size_t last)
    {
        ContactEvent event;
        event.receiversA = GatherReceivers(pair.a, pair.bodyA);
        event.receiversB = GatherReceivers(pair.b, pair.bodyB);
        // Decided before any points are copied, so a pair that nobody listens to costs little.
        if (event.receiversA.Empty() && event.receiversB.Empty())
            return;
        event.phase = phase;
        event.pair = pair;
        event.velocityA = VelocityOf(pair.bodyA);
        event.velocityB = VelocityOf(pair.bodyB);
        // By now the solver has changed the velocities, so enter events take those noted in
        // BeginContact. If several contacts of the pair began, the last one counts; a pair that
        // enters because its trigger state changed may have none and keeps the current velocities.
        if (phase == Phase::Enter)
            for (const BeganContact& start : began)
                if (start.idA == pair.idA && start.idB == pair.idB)
                {
                    event.velocityA = start.velocityA;
                    event.velocityB = start.velocityB;
                }
        // Stored as an index because eventPoints may move while it grows. With 4 points already
        // present and 2 added, firstPoint is 4 and pointCount is 2.
        event.firstPoint = eventPoints.size();
        // Trigger pairs carry no points, and exit events pass an empty range.
        if (!pair.trigger)
            for (std::size_t i = first; i < last; ++i)
                AppendPoints(touches[i], eventPoints);
        event.pointCount = eventPoints.size() - event.firstPoint;
        events.push_back(std::move(event));
    }
    static void AppendPoints(const Touch& touch, std::vector<ContactPoint2D>& points)
    {
        b2WorldManifold placed;
        touch.contact->GetWorldManifold(&placed);
        const b2Manifold* manifold = touch.contact->GetManifold();
        Vector2 normal = FromB2(placed.normal);
        // Turned so that the normal always leads from the collider with the lower id to the other.
        if (touch.flipped)
            normal = -normal;
        // Both manifolds use the same index for a point: the placed one has position and
        // separation, the local one the impulses of the last solve. Entries beyond pointCount
        // aren't filled.
        for (int i = 0; i < manifold->pointCount; ++i)
            points.push_back({FromB2(placed.points[i]), normal, placed.separations[i],
                              manifold->points[i].normalImpulse, manifold->points[i].tangentImpulse});
    }
    /// Compares the pairs touching now with those of the last step: enter, stay and exit events.
    void ContactEvents()
    {
        CollectTouches();
        // Must come before the first AddEvent, which stores pointers into the cache; clearing it
        // later would leave them dangling.
        if (receiverStamp != SceneObject::ComponentChanges())
        {
            receiverCache.clear();
            receiverStamp = SceneObject::ComponentChanges();
        }
        events.clear();
        eventPoints.clear();
        std::vector<TouchingPair>& now = nowTouching;
        now.reserve(touches.size());
        std::size_t previous = 0;
        // Merges two lists sorted by the same key. If (1,2) and (1,5) touched before and (1,2) and
        // (3,4) touch now, (1,2) stays, (1,5) exits and (3,4) enters.
        for (std::size_t first = 0; first < touches.size();)
        {
            std::size_t last = first + 1;
            // Gathers all contacts of one pair into [first, last), so the pair gets one event
            // however many fixtures touch.
            while (last < touches.size() && touches[last].idA == touches[first].idA &&
                   touches[last].idB == touches[first].idB)
                ++last;
            int idA = touches[first].idA;
            int idB = touches[first].idB;
            bool trigger = IsTrigger(touches[first]);
            // Old pairs that sort before the current one have no match in the new list, so they
            // have ended.
            while (previous < touching.size() &&
                   KeyLess(touching[previous].idA, touching[previous].idB, idA, idB))
                AddEvent(Phase::Exit, touching[previous++], 0, 0);
            bool continued =
                previous < touching.size() && touching[previous].idA == idA && touching[previous].idB == idB;
            if (continued && touching[previous].trigger == trigger)
            {
                RefreshBodies(touching[previous], touches[first]);
                // AddEvent copies the pair, so it has to run before the pair is moved into the new
                // list.
                AddEvent(Phase::Stay, touching[previous], first, last);
                now.push_back(std::move(touching[previous++]));
            }
            else
            {
                // The pair still touches but has changed between trigger and solid. It leaves as
                // the old kind and enters as the new one, so enters and exits stay balanced for
                // each kind.
                if (continued)
                    AddEvent(Phase::Exit, touching[previous++], 0, 0);
                now.push_back(MakePair(touches[first]));
                AddEvent(Phase::Enter, now.back(), first, last);
            }
            first = last;
        }
        // What is left of the old list sorts after the last current pair and has ended too.
        while (previous < touching.size())
            AddEvent(Phase::Exit, touching[previous++], 0, 0);
        touching.swap(now);
        // After the swap this holds last step's pairs; clearing drops their references but keeps
        // the room.
        now.clear();
    }

    // Queries
    bool Accepts(const ColliderState2D& state, int layerMask) const
    {
        const Collider2D& collider = *state.collider;
        if (!collider.IsAlive() || (collider.IsTrigger() && !settings.queriesHitTriggers))
            return false;
        int layer = collider.GetSceneObject()->Layer();
        // The range is checked first, since shifting by a negative number or by 32 and more is
        // undefined. A mask of 4 accepts layer 2 alone, and -1 accepts all 32 layers.
        return layer >= 0 && layer < PhysicsLayers::Count &&
               ((static_cast<unsigned>(layerMask) >> layer) & 1u);
    }
    const b2AABB& WorldBounds()
    {
        if (!boundsDirty)
            return worldBounds;
        boundsDirty = false;
        bool any = false;
        for (const auto& body : bodies)
            for (b2Fixture* fixture = body->body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
                {
                    // The solver's boxes are slightly larger than the shapes, so the result may be
                    // too big but doesn't cut a shape off.
                    const b2AABB& box = fixture->GetAABB(child);
                    if (any)
                        worldBounds.Combine(box);
                    else
                        worldBounds = box;
                    any = true;
                }
        // Without any fixture, the box from an earlier call must not live on.
        if (!any)
            worldBounds = b2AABB{};
        return worldBounds;
    }
    /// distance, shortened to what it takes to leave every collider behind.
    float RayLength(const Vector2& origin, float distance)
    {
        constexpr float ShortRay = 1000.0f;
        // Short rays skip the bounds, which may have to be gathered from all fixtures.
        if (distance <= ShortRay)
            return distance;
        const b2AABB& bounds = WorldBounds();
        float farthest = 0.0f;
        for (b2Vec2 corner :
             {bounds.lowerBound, bounds.upperBound, b2Vec2(bounds.lowerBound.x, bounds.upperBound.y),
              b2Vec2(bounds.upperBound.x, bounds.lowerBound.y)})
            farthest = std::max(farthest, (FromB2(corner) - origin).Magnitude());
        // No point of a box is farther away than its farthest corner. From (0, 0) with bounds (-3,
        // -4) to (3, 4) that is 5, so an infinite distance becomes 6, and the ray gets a finite
        // end point.
        return std::min(distance, farthest + 1.0f);
    }
    /// Collects the fixtures whose boxes overlap a box.
    struct BoxCollector final : b2QueryCallback
    {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override
        {
            // A chain is reported once for each of its edges whose box overlaps, so a fixture can
            // appear more than once.
            found.push_back(fixture);
            return true;
        }
    };
    /// Buffers the queries reuse, so a query allocates no more than its result.
    BoxCollector boxCollector;
    std::vector<std::pair<int, RaycastHit2D>> rayHits;
    std::vector<std::pair<int, Collider2D*>> overlapFound;
    /// The fixtures whose boxes overlap box, in a buffer the next call reuses.
    const std::vector<b2Fixture*>& FixturesIn(const b2AABB& box)
    {
        boxCollector.found.clear();
        world.QueryAABB(&boxCollector, box);
        return boxCollector.found;
    }
    /// Keeps the nearest hit per collider, then orders them by distance (ties by id).
    static void NearestPerCollider(std::vector<std::pair<int, RaycastHit2D>>& hits)
    {
        // For hits (7, 2.0), (3, 4.0), (7, 1.0) the first sort gives (3, 4.0), (7, 1.0), (7, 2.0).
        // Dropping repeated ids keeps the nearest of each, and the second sort leaves (7, 1.0),
        // (3, 4.0).
        auto byCollider = [](const auto& x, const auto& y)
        { return x.first != y.first ? x.first < y.first : x.second.distance < y.second.distance; };
        std::sort(hits.begin(), hits.end(), byCollider);
        hits.erase(std::unique(hits.begin(), hits.end(),
                               [](const auto& x, const auto& y) { return x.first == y.first; }),
                   hits.end());
        std::sort(hits.begin(), hits.end(),
                  [](const auto& x, const auto& y)
                  {
                      return x.second.distance != y.second.distance ? x.second.distance < y.second.distance
                                                                    : x.first < y.first;
                  });
    }
    /// Walks the solver's tree along a ray as its own ray cast does, but skips refused fixtures before their
    /// shape test, and notes on the way the accepted fixtures that hold the ray's origin.
    struct RayWalker
    {
        Impl* owner = nullptr;
        const b2BroadPhase* broadPhase = nullptr;
        int layerMask = 0;
        // The ray's full length, which turns the solver's fractions into distances.
        float length = 0.0f;
        bool firstOnly = false;
        Vector2 origin;
        Vector2 unit;
        /// Null when the origin's fixtures are not wanted.
        std::vector<std::pair<int, RaycastHit2D>>* starts = nullptr;
        std::vector<std::pair<int, RaycastHit2D>>* hits = nullptr;
        /// Set when a hit at the origin itself ended the walk early.
        bool cutShort = false;

        // The return value steers the tree: a negative one leaves the ray as it is, 0 ends the
        // walk, and a positive one cuts the ray at that fraction.
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId)
        {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* fixture = proxy->fixture;
            ColliderState2D* state = StateOf(fixture);
            if (!owner->Accepts(*state, layerMask))
                return -1.0f;
            // Shape ray casts report nothing for a ray that starts inside the shape, hence the
            // separate point test. The box test comes first because it is cheap.
            if (starts && b2TestOverlap(broadPhase->GetFatAABB(proxyId), {input.p1, input.p1}) &&
                fixture->TestPoint(input.p1))
                starts->push_back(StartHit(*state, origin, unit));
            b2RayCastOutput output;
            // Returning the current maximum on a miss leaves the ray's length unchanged.
            if (!fixture->RayCast(&output, input, proxy->childIndex))
                return input.maxFraction;
            float fraction = output.fraction;
            b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            hits->push_back(
                {state->id, {state->collider, FromB2(point), FromB2(output.normal), fraction * length}});
            // For the first hit alone, a hit at 0.4 cuts the ray there and farther fixtures are
            // skipped. Otherwise 1 keeps the whole ray.
            float kept = firstOnly ? fraction : 1.0f;
            cutShort = kept == 0.0f;
            return kept;
        }
    };
    /// The hit of a ray that starts inside the collider of state: at the origin, facing back along the ray.
    static std::pair<int, RaycastHit2D> StartHit(const ColliderState2D& state, const Vector2& origin,
                                                 const Vector2& unit)
    {
        return {state.id, {state.collider, origin, -unit, 0.0f}};
    }
    /// The accepted fixtures that hold point, as the solver's box query finds them.
    void CollectStarts(const Vector2& point, const Vector2& unit, int layerMask,
                       std::vector<std::pair<int, RaycastHit2D>>& starts)
    {
        starts.clear();
        // A box with equal corners is a single point. The boxes found are larger than their
        // shapes, so TestPoint decides.
        for (b2Fixture* fixture : FixturesIn({ToB2(point), ToB2(point)}))
            if (ColliderState2D* state = StateOf(fixture);
                Accepts(*state, layerMask) && fixture->TestPoint(ToB2(point)))
                starts.push_back(StartHit(*state, point, unit));
    }
    std::vector<std::pair<int, RaycastHit2D>> rayStarts;
    std::vector<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                      int layerMask, bool firstOnly)
    {
        // Settles queued colliders but doesn't read moved transforms; those count from the next
        // step or SyncTransforms.
        Flush();
        Vector2 unit = direction.Normalized();
        // Written as a negated comparison so that a NaN distance is refused along with negative
        // ones. Infinity passes and is shortened by RayLength.
        if (unit.SqrMagnitude() == 0.0f || !(distance >= 0.0f) || !Finite(origin))
            return {};
        std::vector<std::pair<int, RaycastHit2D>>& hits = rayHits;
        std::vector<std::pair<int, RaycastHit2D>>& starts = rayStarts;
        hits.clear();
        starts.clear();
        float length = RayLength(origin, distance);
        bool startsFound = false;
        // The solver's tree can't walk a ray of length 0; for such a ray only the colliders around
        // the origin can answer.
        if (length > 0.0f)
        {
            RayWalker walker;
            walker.owner = this;
            walker.broadPhase = &world.GetContactManager().m_broadPhase;
            walker.layerMask = layerMask;
            walker.length = length;
            walker.firstOnly = firstOnly;
            walker.origin = origin;
            walker.unit = unit;
            walker.starts = settings.queriesStartInColliders ? &starts : nullptr;
            walker.hits = &hits;
            b2RayCastInput input;
            input.p1 = ToB2(origin);
            input.p2 = ToB2(origin + unit * length);
            input.maxFraction = 1.0f;
            walker.broadPhase->RayCast(&walker, input);
            // The tree visits all boxes that hold the origin unless a hit at fraction 0 stopped
            // it. In that case some may be missing, and CollectStarts gathers them afresh.
            startsFound = !walker.cutShort;
        }
        if (settings.queriesStartInColliders && !startsFound)
            CollectStarts(origin, unit, layerMask, starts);
        // Start hits have distance 0, so they win over a later hit on another part of the same
        // collider.
        hits.insert(hits.begin(), starts.begin(), starts.end());
        NearestPerCollider(hits);
        // Shortening the ray doesn't remove hits found earlier on the walk, so several may still
        // be here, nearest first.
        if (firstOnly && hits.size() > 1)
            hits.resize(1);
        std::vector<RaycastHit2D> result;
        result.reserve(hits.size());
        for (const auto& hit : hits)
            result.push_back(hit.second);
        return result;
    }
    /// The colliders that overlap shape with their ids, by id, at most limit when limit >= 0; in a buffer
    /// the next query reuses.
    const std::vector<std::pair<int, Collider2D*>>& Overlapping(const Shape2D& shape, int layerMask,
                                                                int limit)
    {
        Flush();
        std::vector<std::pair<int, Collider2D*>>& found = overlapFound;
        found.clear();
        std::array<b2Vec2, Shape2D::MaxPoints> corners;
        b2AABB box{ToB2(shape.points[0]), ToB2(shape.points[0])};
        // At least one point, since points[0] has already seeded the box, and no more than corners
        // can hold.
        int count = std::clamp(shape.count, 1, Shape2D::MaxPoints);
        for (int i = 0; i < count; ++i)
        {
            const Vector2& point = shape.points[static_cast<std::size_t>(i)];
            if (!Finite(point))
                return found;
            corners[static_cast<std::size_t>(i)] = ToB2(point);
            box.lowerBound = b2Min(box.lowerBound, ToB2(point));
            box.upperBound = b2Max(box.upperBound, ToB2(point));
        }
        // Only circles have a radius here, and a negative one counts as 0.
        float radius = shape.kind == Shape2D::Kind::Circle ? std::max(shape.radius, 0.0f) : 0.0f;
        box.lowerBound -= b2Vec2(radius, radius);
        box.upperBound += b2Vec2(radius, radius);
        b2DistanceProxy query;
        // The proxy points into corners instead of copying it, so the array must live until the
        // loop below is done.
        query.m_vertices = corners.data();
        query.m_count = count;
        query.m_radius = radius;
        for (b2Fixture* fixture : FixturesIn(box))
        {
            ColliderState2D* state = StateOf(fixture);
            if (!Accepts(*state, layerMask))
                continue;
            // One overlapping child is enough, so the rest of the fixture is skipped.
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
                if (ProxyDistance(query, Identity(), FixtureProxy(*fixture, child),
                                  fixture->GetBody()->GetTransform())
                        .distance < OverlapDistance)
                {
                    found.push_back({state->id, state->collider});
                    break;
                }
        }
        // Pairs compare by id first, which puts a collider found through several fixtures side by
        // side for unique.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        // Applied after duplicates are gone, so the limit counts colliders, not fixtures, and
        // keeps the lowest ids.
        if (limit >= 0 && static_cast<int>(found.size()) > limit)
            found.resize(static_cast<std::size_t>(limit));
        return found;
    }
    ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b)
    {
        Flush();
        ColliderDistance2D result;
        // Without fixtures on both sides there is nothing to measure, and the result is returned
        // without being marked valid.
        if (!a.m_state || !b.m_state || a.m_state->fixtures.empty() || b.m_state->fixtures.empty())
            return result;
        bool first = true;
        for (b2Fixture* fixtureA : a.m_state->fixtures)
            for (b2Fixture* fixtureB : b.m_state->fixtures)
                for (int childA = 0; childA < fixtureA->GetShape()->GetChildCount(); ++childA)
                    for (int childB = 0; childB < fixtureB->GetShape()->GetChildCount(); ++childB)
                    {
                        b2DistanceOutput output = ProxyDistance(
                            FixtureProxy(*fixtureA, childA), fixtureA->GetBody()->GetTransform(),
                            FixtureProxy(*fixtureB, childB), fixtureB->GetBody()->GetTransform());
                        ShapeOverlap measured{output.distance, output.pointA, output.pointB,
                                              b2Vec2(0.0f, 0.0f)};
                        // The distance test gives 0 for any overlap, so the depth has to come from
                        // the contact manifold as a negative separation.
                        if (output.distance < OverlapDistance)
                            measured = MeasureOverlap(*fixtureA, childA, *fixtureB, childB, output);
                        // Keeps the smallest separation of all child pairs: of 0.5, -0.2 and -0.1,
                        // the -0.2 wins. On a tie the earlier pair stays.
                        if (!first && measured.separation >= result.distance)
                            continue;
                        first = false;
                        result.pointA = FromB2(measured.pointA);
                        result.pointB = FromB2(measured.pointB);
                        result.normal = FromB2(measured.normal);
                        result.distance = measured.separation;
                    }
        result.isValid = true;
        result.isOverlapped = result.distance < OverlapDistance;
        // Apart, the direction follows from the two nearest points. In an overlap those points lie
        // the other way round, so the manifold's normal is kept.
        if (!result.isOverlapped)
            result.normal = (result.pointB - result.pointA).Normalized();
        return result;
    }
    Bounds ColliderBounds(const ColliderState2D& state) const
    {
        const b2Transform& transform = state.body->body->GetTransform();
        // An inverted range, so the first point sets both ends. The caller has made sure that
        // there is at least one shape.
        b2Vec2 low(b2_maxFloat, b2_maxFloat);
        b2Vec2 high(-b2_maxFloat, -b2_maxFloat);
        for (const Shape2D& shape : state.shapes)
        {
            float radius = shape.kind == Shape2D::Kind::Circle ? shape.radius : 0.0f;
            for (int i = 0; i < shape.count; ++i)
            {
                // The shapes are kept in body space, so the solver's pose places them, and the box
                // follows the exact outline without the skin.
                b2Vec2 point = b2Mul(transform, ToB2(shape.points[static_cast<std::size_t>(i)]));
                low = b2Min(low, point - b2Vec2(radius, radius));
                high = b2Max(high, point + b2Vec2(radius, radius));
            }
        }
        float z = state.transform->Position().z;
        Bounds bounds;
        bounds.SetMinMax({low.x, low.y, z}, {high.x, high.y, z});
        return bounds;
    }
};

// ---- the public face ----

PhysicsWorld2D::PhysicsWorld2D() : m_impl(std::make_unique<Impl>()) {}

PhysicsWorld2D::~PhysicsWorld2D()
{
    // Components can outlive the world and hold pointers into it, which are cut here while the
    // records still exist.
    for (const auto& state : m_impl->colliders)
    {
        state->collider->m_state = nullptr;
        state->collider->m_world = nullptr;
    }
    for (const auto& body : m_impl->bodies)
        if (body->rigidbody)
        {
            body->rigidbody->m_body = nullptr;
            body->rigidbody->m_world = nullptr;
        }
}

PhysicsWorld2D& PhysicsWorld2D::Current()
{
    // Looked up at each call, so the answer follows whichever runtime is current.
    return Runtime::Current().System<PhysicsWorld2D>();
}

Physics2DSettings& PhysicsWorld2D::Settings()
{
    return m_impl->settings;
}

PhysicsLayers& PhysicsWorld2D::Layers()
{
    return m_impl->layers;
}

void PhysicsWorld2D::PhysicsStep(float deltaTime)
{
    m_impl->Step(deltaTime);
}

void PhysicsWorld2D::SyncTransforms()
{
    // For code that moves transforms and wants queries to see it before the next step.
    m_impl->Push();
}

std::vector<RaycastHit2D> PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction,
                                                  float distance, int layerMask, bool firstOnly)
{
    return m_impl->Raycast(origin, direction, distance, layerMask, firstOnly);
}

std::vector<Collider2D*> PhysicsWorld2D::Overlap(const Shape2D& shape, int layerMask, int limit)
{
    const std::vector<std::pair<int, Collider2D*>>& found = m_impl->Overlapping(shape, layerMask, limit);
    std::vector<Collider2D*> result;
    result.reserve(found.size());
    // Copied out because the next query overwrites the shared buffer.
    for (const auto& entry : found)
        result.push_back(entry.second);
    return result;
}

int PhysicsWorld2D::Overlap(const Shape2D& shape, int layerMask, std::span<Collider2D*> results)
{
    const std::vector<std::pair<int, Collider2D*>>& found =
        m_impl->Overlapping(shape, layerMask, static_cast<int>(results.size()));
    for (std::size_t i = 0; i < found.size(); ++i)
        results[i] = found[i].second;
    return static_cast<int>(found.size());
}

ColliderDistance2D PhysicsWorld2D::Distance(const Collider2D& a, const Collider2D& b)
{
    return m_impl->Distance(a, b);
}

int PhysicsWorld2D::BodyCount() const
{
    // Includes the static bodies made for colliders without a rigid body, but not those still
    // waiting for a Flush.
    return m_impl->world.GetBodyCount();
}

int PhysicsWorld2D::TouchingPairCount() const
{
    // The state as of the last step; later moves and removals don't show yet.
    return static_cast<int>(m_impl->touching.size());
}

void PhysicsWorld2D::AddCollider(Collider2D& collider)
{
    m_impl->AddCollider(collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider)
{
    m_impl->RemoveCollider(collider);
}

void PhysicsWorld2D::ColliderChanged(Collider2D& collider)
{
    // Queues a full rebuild. A collider without a record is ignored, since AddCollider will build
    // it from its current values.
    if (collider.m_state)
        m_impl->Queue(*collider.m_state);
}

Rigidbody2D* PhysicsWorld2D::AttachedRigidbody(const Collider2D& collider)
{
    // Until the queue is settled, the record may still name the old body or none.
    m_impl->Flush();
    ColliderState2D* state = collider.m_state;
    return state && state->body && !state->ownBody ? state->body->rigidbody : nullptr;
}

int PhysicsWorld2D::ShapeCount(const Collider2D& collider)
{
    m_impl->Flush();
    // Counts fixtures, so shapes that the solver refused aren't included.
    return collider.m_state ? static_cast<int>(collider.m_state->fixtures.size()) : 0;
}

Bounds PhysicsWorld2D::ColliderBounds(const Collider2D& collider)
{
    m_impl->Flush();
    ColliderState2D* state = collider.m_state;
    // A collider without shapes gets a box of zero size at its transform's position instead of the
    // inverted range.
    if (!state || state->shapes.empty())
        return Bounds(collider.GetTransform()->Position(), Vector3::Zero());
    return m_impl->ColliderBounds(*state);
}

bool PhysicsWorld2D::ColliderOverlapsPoint(const Collider2D& collider, const Vector2& point)
{
    m_impl->Flush();
    if (!collider.m_state)
        return false;
    // Edges and chains enclose no area for the solver, so TestPoint is false for them everywhere.
    return std::any_of(collider.m_state->fixtures.begin(), collider.m_state->fixtures.end(),
                       [&](const b2Fixture* fixture) { return fixture->TestPoint(ToB2(point)); });
}

void PhysicsWorld2D::AddBody(Rigidbody2D& rigidbody)
{
    m_impl->AddBody(rigidbody);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rigidbody)
{
    m_impl->RemoveBody(rigidbody);
}

void PhysicsWorld2D::BodyTypeChanged(Rigidbody2D& rigidbody)
{
    // Outside the solver there is nothing to change; AddBody reads the component's type when the
    // body is made.
    BodyState2D* body = m_impl->BodyOf(rigidbody);
    if (!body)
        return;
    body->body->SetType(ToB2(rigidbody.BodyType()));
    // SetType makes the solver recompute the mass from the fixtures, so the component's own mass
    // has to be applied again.
    rigidbody.ApplyMass();
}

void PhysicsWorld2D::MoveBody(Rigidbody2D& rigidbody, const Vector2& position, float radians)
{
    m_impl->MoveBody(rigidbody, position, radians);
}

std::vector<Collider2D*> PhysicsWorld2D::AttachedColliders(const Rigidbody2D& rigidbody)
{
    // Colliders queued for this body must be attached first, or the list would miss them.
    m_impl->Flush();
    std::vector<Collider2D*> attached;
    if (BodyState2D* body = m_impl->BodyOf(rigidbody))
        for (ColliderState2D* state : body->colliders)
            attached.push_back(state->collider);
    return attached;
}

} // namespace Engine
