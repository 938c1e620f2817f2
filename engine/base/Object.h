#pragma once

#include <memory>
#include <string>

namespace Engine
{

class Object;

namespace Detail
{
/// Shared by an object and every Ref to it; outlives the object.
struct ObjectLife
{
    Object* object = nullptr;
    bool alive = true;
};
} // namespace Detail

/// Base of everything the engine owns and can destroy: scene objects, components, assets.
/// A destroyed object counts as missing at once; its memory goes at the end of the frame.
class Object
{
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity
    int InstanceId() const { return m_instanceId; }
    virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    /// False from the moment the object is destroyed.
    bool IsAlive() const { return m_life->alive; }
    const std::shared_ptr<Detail::ObjectLife>& Life() const { return m_life; }

    // Destroying
    /// Marks object destroyed now and runs its destruction at the end of the frame.
    /// delaySeconds > 0 waits that many game seconds first. A missing object is ignored.
    static void Destroy(Object* object, float delaySeconds = 0);
    /// Destroys object and runs its destruction handlers at once (engine code and tests).
    static void DestroyImmediate(Object* object);

protected:
    friend class SceneObject;
    friend class Runtime;

    /// False (with an error logged) for objects that must not be destroyed on their own.
    virtual bool CanDestroy() const { return true; }
    /// Called once by Destroy: mark dead, queue the end-of-frame work. Default: mark dead.
    virtual void OnDestroyRequested();
    /// Called by Destroy with a delay: the runtime's kinds of object wait that many game seconds.
    /// Default: no clock to wait on, so as OnDestroyRequested.
    virtual void OnDestroyLater(float delaySeconds);
    /// Called once by DestroyImmediate or at the end of the frame; frees the object when the engine owns it.
    virtual void OnDestroyNow();
    void MarkDead();

private:
    std::string m_name;
    int m_instanceId;
    std::shared_ptr<Detail::ObjectLife> m_life;
};

/// True for an object that is set and not destroyed.
inline bool IsAlive(const Object* object)
{
    return object && object->IsAlive();
}

} // namespace Engine
