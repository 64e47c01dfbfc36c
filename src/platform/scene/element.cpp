/*
 * Turns a template's XML into a tree of elements. Each file gets its own reader, which parses the
 * text, settles the parameters, converts the nodes recursively and then merges the including
 * element into the root. An include met on the way is converted like any other element and then
 * handed to a new reader one level deeper. A failure at any depth makes the whole result empty.
 */
#include "platform/scene/element.h"

#include "base/log.h"
#include "platform/io/assets.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

namespace {

// Ends files that include each other in a circle. The outermost file has nesting 0, so 16 still
// loads and 17 fails.
constexpr int kDeepestInclude = 16;

using Arguments = std::map<std::string, std::string, std::less<>>;

/// Turns one file into elements.
class FileReader {
public:
    FileReader(AssetSource& source, std::string path, int nesting)
        : m_Source(source), m_Path(std::move(path)), m_Nesting(nesting) {}

    /// `include` is the element that includes this file. Its attributes fill the file's parameters or override the
    /// root's own, and its children follow the root's.
    std::optional<Element> Read(Element include) {
        pugi::xml_document document;
        if (!Parse(document, include.origin))
            return std::nullopt;

        const pugi::xml_node xmlRoot = document.document_element();
        // Parameters come before the conversion, which looks them up. Only those directly below
        // the root are declared.
        for (const pugi::xml_node param : xmlRoot.children("Param")) {
            const std::string name = param.attribute("name").value();
            const std::string* given = include.Find(name);
            m_Arguments[name] = given ? *given : param.attribute("default").value();
        }

        std::optional<Element> root = Convert(xmlRoot);
        if (!root)
            return std::nullopt;
        for (Element::Attribute& attribute : include.attributes) {
            // Arguments for parameters were used up above, and "template" only names the file; the
            // rest go to the root.
            if (attribute.name != "template" && !m_Arguments.contains(attribute.name))
                Override(*root, std::move(attribute));
        }
        std::ranges::move(include.children, std::back_inserter(root->children));
        // Messages about the root then point to the place of the include, not into the included
        // file.
        if (!include.origin.empty())
            root->origin = include.origin;
        return root;
    }

private:
    bool Parse(pugi::xml_document& document, const std::string& includedAt) {
        std::optional<std::string> text = m_Source.Read(m_Path);
        if (!text || m_Nesting > kDeepestInclude) {
            Log::Error("{0}: cannot include {1}", includedAt, m_Path);
            return false;
        }
        // Kept as a member because Origin counts lines in it, both for parse errors and for each
        // element.
        m_Text = std::move(*text);
        const pugi::xml_parse_result result = document.load_buffer(m_Text.data(), m_Text.size());
        if (!result)
            Log::Error("{0}: {1}", Origin(result.offset), result.description());
        return result;
    }

    std::optional<Element> Convert(pugi::xml_node xml) {
        Element element{.tag = xml.name(), .origin = Origin(xml.offset_debug())};
        for (const pugi::xml_attribute attribute : xml.attributes()) {
            const std::string_view value = attribute.value();
            // Only a whole value can be a parameter. If speed is "3", "$speed" becomes "3"; if
            // speed is empty, the attribute is dropped; if there is no such parameter, the text
            // "$speed" stays.
            const auto argument = value.starts_with('$') ? m_Arguments.find(value.substr(1)) : m_Arguments.end();
            if (argument == m_Arguments.end())
                element.attributes.push_back({attribute.name(), std::string(value)});
            else if (!argument->second.empty())
                element.attributes.push_back({attribute.name(), argument->second});
        }
        for (const pugi::xml_node xmlChild : xml.children()) {
            if (xmlChild.type() != pugi::node_element || IsLeftOut(xmlChild))
                continue;
            std::optional<Element> child = Convert(xmlChild);
            if (!child)
                return std::nullopt;
            element.children.push_back(std::move(*child));
        }
        // The parent's pass has already judged the condition. Left in, it would be passed on to an
        // included file's root.
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "if"; });

        if (element.tag != "Include")
            return element;
        // By now the include's own attributes and children are filled in with this file's
        // parameters, which the new reader does not know.
        const std::string path = Format("Templates/{0}.xml", xml.attribute("template").value());
        return FileReader(m_Source, path, m_Nesting + 1).Read(std::move(element));
    }

    [[nodiscard]] bool IsLeftOut(pugi::xml_node xml) const {
        if (std::string_view(xml.name()) == "Param")
            return true;
        // With if="icon" the element goes when icon is empty. A name that is no parameter leaves
        // it in.
        const auto argument = m_Arguments.find(xml.attribute("if").value());
        return argument != m_Arguments.end() && argument->second.empty();
    }

    static void Override(Element& element, Element::Attribute attribute) {
        const auto held = std::ranges::find(element.attributes, attribute.name, &Element::Attribute::name);
        // Components and fields add up: "A" overridden with "B" gives "A B". Other attributes are
        // replaced.
        if (held == element.attributes.end())
            element.attributes.push_back(std::move(attribute));
        else if (attribute.name == "component" || attribute.name == "field")
            held->value += " " + attribute.value;
        else
            held->value = std::move(attribute.value);
    }

    [[nodiscard]] std::string Origin(std::ptrdiff_t offset) const {
        const std::string_view before = std::string_view(m_Text).substr(0, static_cast<std::size_t>(offset));
        return Format("{0}:{1}", m_Path, std::ranges::count(before, '\n') + 1);
    }

    AssetSource& m_Source;
    std::string m_Path, m_Text;
    int m_Nesting;
    Arguments m_Arguments;
};

} // namespace

std::optional<Element> Element::Read(AssetSource& source, const std::string& path) {
    return FileReader(source, path, 0).Read({});
}

const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}
