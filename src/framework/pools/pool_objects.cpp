#include "framework/pools/pool_objects.h"

#include "base/log.h"
#include "framework/resources/resource_manager.h"
#include "platform/scene/template.h"

namespace Quillmoor {

PoolObjects::PoolObjects(Node& parent, std::string_view templatePath, int count)
    : PoolObjects(parent, ResourceManager::Instance().LoadResource<Template>(templatePath), count) {
    if (!m_TemplateObject)
        Log::ErrorOnce("There is no template {0} to fill a pool from", templatePath);
}

PoolObjects::PoolObjects(Node& parent, std::shared_ptr<Template> templateObject, int count)
    : m_TemplateObject(std::move(templateObject)), m_Parent(&parent) {
    Add(count);
}

void PoolObjects::Add(int count) {
    for (int i = 0; m_TemplateObject && i < count; ++i) {
        Node* node = m_TemplateObject->Instantiate(m_Parent);
        if (QObject* obj = node ? node->Get<QObject>() : nullptr) {
            obj->Hide();
            m_Queue.emplace_back(obj);
        } else if (node) {
            Log::ErrorOnce("The template {0} has nothing to pool on its root", m_TemplateObject->Name());
            node->DestroyImmediate();
        }
    }
}

void PoolObjects::Push(QObject& obj) {
    obj.Hide();
    obj.GetNode().SetParent(m_Parent);
    obj.GetNode().ForEach([](const Node& node) {
        for (const auto& component : node.Components())
            component->CutTies();
    });
    m_Queue.emplace_back(&obj);
}

QObject* PoolObjects::Pop(Node* parent) {
    std::erase(m_Queue, nullptr);
    if (m_Queue.empty())
        Add(1);
    if (m_Queue.empty())
        return nullptr;

    QObject* obj = m_Queue.front();
    m_Queue.erase(m_Queue.begin());
    obj->GetNode().SetParent(parent);
    obj->GetNode().ResetTransform();
    return obj;
}

void PoolObjects::Clear() {
    for (const QObject* obj : std::exchange(m_Queue, {})) {
        if (obj)
            obj->GetNode().Destroy();
    }
}

} // namespace Quillmoor
