/*
 * Lends particle objects from pools keyed by picture name, and takes them back by node name.
 */
#include "story_engine/layers/vn_particle_manager.h"

#include "platform/scene/register.h"

namespace Quillmoor {

REGISTER_COMPONENT(VNParticleObject);

void VNParticleManager::DisposeObject() {
    Clear();
    SingletonSceneObject::DisposeObject();
}

void VNParticleManager::Create(const VNBackgroundParticleData& data, int count) {
    m_DicObject.try_emplace(data.IMAGE_NAME, GetNode(), data.TEMPLATE, count);
}

QObject* VNParticleManager::Pop(const std::string& name, Node* parent) {
    const auto pool = m_DicObject.find(name);
    QObject* obj = pool == m_DicObject.end() ? nullptr : pool->second.Pop(parent);
    // Push finds the pool by this name, so a borrowed object must not be renamed.
    if (obj)
        obj->GetNode().SetName(name);
    return obj;
}

void VNParticleManager::Push(QObject* obj) {
    if (!obj)
        return;
    if (const auto pool = m_DicObject.find(obj->GetNode().Name()); pool != m_DicObject.end())
        pool->second.Push(*obj);
}

void VNParticleManager::Clear() {
    // The map is emptied before the pools are cleared, so a Push made meanwhile finds no pool and
    // does nothing.
    for (auto& [name, pool] : std::exchange(m_DicObject, {}))
        pool.Clear();
}

} // namespace Quillmoor
