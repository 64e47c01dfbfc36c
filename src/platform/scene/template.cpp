/*
 * Reads an XML template once into a tree of elements, from which TemplateBuilder makes each copy;
 * a failed read gives a null template.
 */
#include "platform/scene/template.h"

#include "platform/scene/template_builder.h"

std::shared_ptr<Template> Template::Load(AssetSource& source, const std::string& path) {
    std::optional<Element> root = Element::Read(source, path);
    if (!root)
        return nullptr;
    auto loaded = std::make_shared<Template>();
    loaded->m_Root = std::move(*root);
    return loaded;
}

Node* Template::Instantiate(Node* parent) const {
    return TemplateBuilder::Build(m_Root, Name(), parent);
}
