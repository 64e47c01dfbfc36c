#include "framework/pools/pool_manager.h"

#include "framework/util/util_manager.h"

namespace Quillmoor {

void PoolManager::Initialization(Enum defaultRootTag) {
    m_DefaultParent = UtilManager::Instance().FindObject<Node>(defaultRootTag);
}

void PoolManager::DisposeObject() {
    Clear();
    m_DefaultParent = nullptr;
    SingletonSceneObject::DisposeObject();
}

void PoolManager::Clear() {
    for (auto& [type, pool] : std::exchange(m_DicObject, {}))
        pool.Clear();
}

void PoolManager::Create(Type type, std::string_view path, int count) {
    if (!m_DicObject.contains(type))
        m_DicObject.emplace(type, PoolObjects(GetNode(), path, count));
}

void PoolManager::Create(Type type, std::shared_ptr<Template> templateObject, int count) {
    if (!m_DicObject.contains(type))
        m_DicObject.emplace(type, PoolObjects(GetNode(), std::move(templateObject), count));
}

QObject* PoolManager::Take(Type type, Node* parent) {
    const auto pool = m_DicObject.find(type);
    return pool == m_DicObject.end() ? nullptr : pool->second.Pop(parent);
}

void PoolManager::Return(Type type, QObject& obj) {
    if (const auto pool = m_DicObject.find(type); pool != m_DicObject.end())
        pool->second.Push(obj);
}

void PoolManager::Forget(Type type) {
    if (auto pool = m_DicObject.extract(type))
        pool.mapped().Clear();
}

} // namespace Quillmoor
