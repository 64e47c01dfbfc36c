#pragma once

#include "framework/objects/q_object.h"

class Template;

namespace Quillmoor {

/// One pool: copies of a template that wait, hidden, under one node, and are handed out oldest first.
class PoolObjects {
public:
    PoolObjects(Node& parent, std::string_view templatePath, int count);
    PoolObjects(Node& parent, std::shared_ptr<Template> templateObject, int count);

    /// Hides the object and drops the callbacks tied to it.
    void Push(QObject& obj);
    /// Hands out an object, still hidden, under `parent` with its transform reset. An empty pool grows by one.
    /// Empty when the template is missing or has no `QObject` on its root.
    [[nodiscard]] QObject* Pop(Node* parent);
    /// Destroys the waiting objects.
    void Clear();

private:
    void Add(int count);

    std::vector<Ref<QObject>> m_Queue;
    std::shared_ptr<Template> m_TemplateObject;
    Ref<Node> m_Parent;
};

} // namespace Quillmoor
