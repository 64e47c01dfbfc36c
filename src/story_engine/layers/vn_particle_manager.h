#pragma once

#include "framework/objects/singleton.h"
#include "framework/pools/pool_objects.h"

#include <map>

namespace Quillmoor {

/// The particles that show over a background picture.
struct VNBackgroundParticleData {
    std::string IMAGE_NAME;
    std::string TEMPLATE; ///< The path of a built-in template with a `VNParticleObject` on its root.
};
BOOST_DESCRIBE_STRUCT(VNBackgroundParticleData, (), (IMAGE_NAME, TEMPLATE))

/// Keeps one pool of particle objects for each picture name.
class VNParticleManager final : public SingletonSceneObject<VNParticleManager> {
public:
    void DisposeObject() override;

    /// Makes the picture's pool, unless it exists.
    void Create(const VNBackgroundParticleData& data, int count);
    /// The object is named after its pool, and is still hidden. Empty when there is no such pool.
    [[nodiscard]] QObject* Pop(const std::string& name, Node* parent);
    /// Returns the object to the pool that it is named after, if there is one.
    void Push(QObject* obj);
    [[nodiscard]] bool HasKey(const std::string& name) const { return m_DicObject.contains(name); }
    void Clear();

private:
    std::map<std::string, PoolObjects> m_DicObject;
};

/// The root of a background's particles.
class VNParticleObject final : public QObject {
public:
    void DisposeObject() override { VNParticleManager::Instance().Push(this); }

    BOOST_DESCRIBE_CLASS(VNParticleObject, (QObject), (), (), ())
};

} // namespace Quillmoor
