/*
 * Walks the XML templates under "Templates/" and records a fault for an atlas, sprite, image or
 * text they name that the catalogue lacks. All files are parsed before the walk starts, because an
 * include may lead to any of them. Each file is then entered on its own, with its parameters at
 * their defaults, and again wherever another includes it, with the values passed there. A value
 * keeps the place where it was written, so a fault points there even if it shows up several
 * includes deeper.
 */
#include "base/text.h"
#include "packer/check/checks.h"
#include "packer/io.h"

#include <pugixml.hpp>

namespace Packer {
namespace {

constexpr std::string_view kTemplateFolder = "Templates/";
constexpr std::string_view kDefaultAtlas = "Kit";

/// An attribute's value, and where it was written.
struct Value {
    std::string text;
    // Null only while `text` is empty; `Need` returns on an empty text before `Report` would
    // follow the pointer.
    const Asset* file = nullptr;
    std::ptrdiff_t offset = 0;
};
using Values = std::map<std::string, Value, std::less<>>;

/// Reads templates as the game does: includes in place, parameters filled.
class TemplateWalk {
public:
    TemplateWalk(const SourceTree& resources, const Catalogue& catalogue, Faults& faults)
        : m_Catalogue(catalogue), m_Faults(faults) {
        for (const auto& [path, asset] : resources.assets) {
            if (path.starts_with(kTemplateFolder) && path.ends_with(".xml")) {
                m_Files[path].asset = &asset;
                MustParseXml(asset.text, m_Files[path].document);
            }
        }
    }

    void CheckAll() {
        for (auto& [path, file] : m_Files)
            Enter(file, {});
    }

private:
    struct File {
        const Asset* asset = nullptr;
        pugi::xml_document document;
        // True while the walk is inside this file, directly or through its includes; meeting it
        // again then means a cycle.
        bool isEntered = false;
    };

    /// Of the `given` attributes, those that the file declares are its parameters; the rest override its root's.
    void Enter(File& file, Values given) {
        const pugi::xml_node root = file.document.document_element();
        Values parameters;
        for (const pugi::xml_node declared : root.children("Param")) {
            const std::string name = declared.attribute("name").value();
            // Taking the value out of `given` leaves there just the overrides for the root. A
            // value passed as "" still counts as passed and beats the default.
            auto passed = given.extract(name);
            parameters[name] = passed
                                   ? passed.mapped()
                                   : Value{declared.attribute("default").value(), file.asset, declared.offset_debug()};
        }
        file.isEntered = true;
        Visit(root, file, parameters, std::move(given));
        file.isEntered = false;
    }

    void Visit(pugi::xml_node element, const File& file, const Values& parameters, Values attributes) {
        // An element without an `if`, or with one that names no parameter, stays; it goes, with
        // all its children, when the parameter is known but empty.
        if (const auto wanted = parameters.find(element.attribute("if").value());
            wanted != parameters.end() && wanted->second.text.empty())
            return;
        // `try_emplace` keeps what is already there, so attributes handed in by an include win
        // over the root's own. With sprite = "a", `sprite="$sprite"` becomes "a"; with an empty
        // parameter the attribute is left out, so that an included file falls back to its default.
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view text = attribute.value();
            const auto parameter = text.starts_with('$') ? parameters.find(text.substr(1)) : parameters.end();
            if (parameter == parameters.end())
                attributes.try_emplace(attribute.name(), Value{std::string(text), file.asset, element.offset_debug()});
            else if (!parameter->second.text.empty())
                attributes.try_emplace(attribute.name(), parameter->second);
        }
        if (std::string_view(element.name()) == "Include")
            Include(std::move(attributes));
        else
            CheckAttributes(attributes);
        for (const pugi::xml_node child : element.children())
            Visit(child, file, parameters, {});
    }

    void Include(Values attributes) {
        const auto name = attributes.extract("template");
        if (!name)
            return;
        const std::string path = Format("{0}{1}.xml", kTemplateFolder, name.mapped().text);
        if (const auto file = m_Files.find(path); file == m_Files.end())
            Need(name.mapped(), "built-in " + path);
        else if (file->second.isEntered)
            Report(name.mapped(), Format("{0} includes itself", path));
        else
            Enter(file->second, std::move(attributes));
    }

    void CheckAttributes(Values& attributes) {
        // Indexing adds an empty value for an absent attribute, which `Need` passes over. The
        // references stay valid, since a map does not move its entries when it grows.
        const Value& atlas = attributes["atlas"];
        const Value& sprite = attributes["sprite"];
        const Value& image = attributes["image"];
        const Value& code = attributes["m_TextCode"];
        Need(atlas, Format("built-in Atlas/{0}.asset", atlas.text));
        for (const std::string_view name : Split(sprite.text))
            Need(sprite,
                 Format("built-in sprite {0} in Atlas/{1}", name, atlas.text.empty() ? kDefaultAtlas : atlas.text));
        Need(image, Format("built-in {0}.png", image.text));
        Need(code, Format(attributes["m_Type"].text == "Local" ? "built-in text {0}" : "text {0}", code.text));
    }

    void Need(const Value& value, const std::string& thing) {
        if (!value.text.empty() && !m_Catalogue.Has(thing))
            Report(value, "there is no " + thing);
    }

    /// Once, however many templates include the place.
    void Report(const Value& value, const std::string& reason) {
        const Fault fault{value.file->source, Format("line {0}: {1}", LineAt(value.file->text, value.offset), reason)};
        if (m_Reported.insert(fault.ToText()).second)
            m_Faults.push_back(fault);
    }

    const Catalogue& m_Catalogue;
    Faults& m_Faults;
    std::map<std::string, File> m_Files;
    std::set<std::string> m_Reported;
};

} // namespace

void CheckTemplates(const SourceTree& resources, const Catalogue& catalogue, Faults& faults) {
    TemplateWalk(resources, catalogue, faults).CheckAll();
}

} // namespace Packer
