#pragma once

#include "platform/io/assets.h"
#include "platform/scene/element.h"

class Node;

/// An XML description of a tree of nodes, to make any number of copies from. docs/templates.md tells the format.
class Template : public Asset {
public:
    static constexpr std::string_view kExtensions = ".xml";
    [[nodiscard]] static std::shared_ptr<Template> Load(AssetSource& source, const std::string& path);

    /// Builds a copy under `parent`, or at the top level, and runs its creation hooks. Its root is named after the
    /// template. Empty, with the file and line logged, when the template is faulty.
    Node* Instantiate(Node* parent) const;

private:
    Element m_Root;
};
