/*
 * Turns an SVG source into pictures: their names, size and border, and a conversion that draws the
 * PNG. A plain file is one picture; a sheet is first cut into a document of its own for each
 * top-level `svg`. Includes are resolved next, and only then does `ToPicture` read the attributes
 * and write the document out as text. That text holds everything needed for the drawing, so the
 * parsed documents can go once `ReadPictures` returns.
 */
#include "packer/convert/picture.h"

#include "base/files.h"
#include "base/text.h"
#include "packer/convert/bitmap.h"
#include "packer/fault.h"
#include "packer/io.h"
#include "packer/workbench.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Packer {
namespace {

namespace fs = std::filesystem;

constexpr double kLargestSide = 4096;

bool IsNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && node.name() == name;
}

void SetAttribute(pugi::xml_node node, const char* name, const char* value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value);
}

/// Replaces `xi:include` elements by what they name.
class Includer {
public:
    void Resolve(pugi::xml_node picture, const fs::path& file) {
        // Starts afresh for each picture, with the source itself as included, so a file that
        // includes its includer adds nothing. The parsed documents are kept, and serve the other
        // pictures of a sheet.
        m_Included = {fs::canonical(file)};
        ResolveUnder(picture, m_Included.begin()->parent_path());
    }

private:
    void ResolveUnder(pugi::xml_node parent, const fs::path& folder) {
        for (pugi::xml_node node = parent.first_child(), next; node; node = next) {
            // Fetched beforehand, because `Inline` removes the node. What it puts in its place
            // lies before `next` and is not visited again, being resolved already.
            next = node.next_sibling();
            if (IsNamed(node, "xi:include"))
                Inline(node, (folder / node.attribute("href").value()).lexically_normal());
            else
                ResolveUnder(node, folder);
        }
    }

    void Inline(pugi::xml_node include, const fs::path& file) {
        pugi::xml_node parent = include.parent();
        // A file goes in once for a picture; a further include of it just vanishes, which avoids
        // duplicate ids and ends cycles.
        if (m_Included.insert(file).second) {
            for (const pugi::xml_node child : RootOf(file).children())
                include.append_copy(child);
            // Done while the copies still hang under the include element, so that their own
            // relative links start from the included file's folder and not from the includer's.
            ResolveUnder(include, file.parent_path());
            // Moving the first child each time to just before the include keeps the order.
            while (include.first_child())
                parent.insert_move_before(include.first_child(), include);
        }
        parent.remove_child(include);
    }

    pugi::xml_node RootOf(const fs::path& file) {
        const auto [entry, isNew] = m_Documents.try_emplace(file);
        // Names the included file in the message, since the failure may be far from the source
        // being read.
        try {
            if (isNew)
                MustParseXml(MustRead(file), entry->second);
        } catch (const Failure& failure) {
            throw Failure("in the included {0}: {1}", file.filename().string(), failure.what());
        }
        return entry->second.document_element();
    }

    std::map<fs::path, pugi::xml_document> m_Documents;
    std::set<fs::path> m_Included;
};

/// Makes `root` one picture of a sheet, with the sheet's attributes under its own and the sheet's parts in reach.
void CutOut(pugi::xml_node sheet, pugi::xml_node picture, pugi::xml_node root) {
    for (const pugi::xml_attribute attribute : sheet.attributes())
        root.append_copy(attribute);
    // These describe the sheet as a whole. A picture that lacks a width must fail in `ReadSide`
    // rather than take the sheet's.
    for (const char* name : {"id", "width", "height", "viewBox"})
        root.remove_attribute(name);
    for (const pugi::xml_attribute attribute : picture.attributes())
        SetAttribute(root, attribute.name(), attribute.value());
    // The place on the sheet means nothing once the picture stands alone.
    for (const char* name : {"x", "y"})
        root.remove_attribute(name);

    // Under `defs` the shared parts can be referred to but are not drawn by themselves. Include
    // elements of the sheet are copied here as well, so `Resolve` has to run after this.
    pugi::xml_node parts = root.append_child("defs");
    for (const pugi::xml_node child : sheet.children()) {
        if (child.type() == pugi::node_element && !IsNamed(child, "svg"))
            parts.append_copy(child);
    }
    for (const pugi::xml_node child : picture.children())
        root.append_copy(child);
}

// One picture may have several names, and a name may have folders, as in "face/smile". The
// fallback serves only if there is no `data-name` at all; an empty one is an error.
std::vector<std::string> ReadNames(pugi::xml_node root, const std::string& fallback) {
    const auto words = Split(root.attribute("data-name").as_string(fallback.c_str()));
    if (words.empty())
        throw Failure("a picture has neither an id nor a data-name");
    for (const std::string_view name : words) {
        if (name.starts_with('/') || !std::ranges::all_of(Split(name, "/"), IsPlainFileName))
            throw Failure("the picture name \"{0}\" leaves its folder", name);
    }
    return {words.begin(), words.end()};
}

int ReadSide(pugi::xml_node root, const char* side, const std::string& name) {
    const auto size = ParseDouble(ReplaceAll(root.attribute(side).value(), "px", ""));
    if (!size || *size <= 0 || *size > kLargestSide)
        throw Failure("{0} needs a {1} of 1 to {2} pixels", name, side, kLargestSide);
    // Rounds up, so "10.2px" gives 11 and a tiny size still gives 1.
    return static_cast<int>(std::ceil(*size));
}

std::array<int, 4> ReadBorder(pugi::xml_node root, const Picture& picture) {
    std::array<int, 4> border{};
    const auto words = Split(root.attribute("data-border").as_string("0 0 0 0"));
    // A wrong number of words or a word that is no number becomes -1, so that the one check below
    // catches it along with negative sides. The border may use up the whole picture: 8 and 8 fit a
    // width of 16.
    for (std::size_t i = 0; i < border.size(); ++i)
        border[i] = words.size() == border.size() ? ParseInt(words[i]).value_or(-1) : -1;
    if (std::ranges::min(border) < 0 || border[0] + border[2] > picture.width || border[1] + border[3] > picture.height)
        throw Failure("the data-border of {0} must be \"left top right bottom\" within its size", picture.names[0]);
    return border;
}

std::string ToText(pugi::xml_node root) {
    struct Writer : pugi::xml_writer {
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    root.print(writer, "", pugi::format_raw);
    return std::move(writer.text);
}

// Needs no inputs besides the text, as the includes are already in it. The PNG is decoded and
// written again to get the form that `ToPng` gives.
std::string Draw(const std::string& svg, const std::vector<std::string>&) {
    const Workbench bench;
    bench.Put("picture.svg", svg);
    bench.Run({"rsvg-convert", "--output", "picture.png", "picture.svg"});
    return Bitmap::FromPng(bench.Take("picture.png")).ToPng();
}

Picture ToPicture(pugi::xml_node root, const std::string& defaultName) {
    // The order matters: the later steps name the picture in their messages, and `ReadBorder`
    // compares with the size.
    Picture picture{.names = ReadNames(root, defaultName)};
    picture.width = ReadSide(root, "width", picture.names[0]);
    picture.height = ReadSide(root, "height", picture.names[0]);
    picture.border = ReadBorder(root, picture);

    // The drawing must have the rounded size, which the atlas relies on for its cells.
    root.attribute("width") = picture.width;
    root.attribute("height") = picture.height;
    // Included files lose their root element, and with it any namespaces declared there.
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    // A picture may be named like the part that it shows.
    const std::string_view id = root.attribute("id").value();
    // With the id on both, a reference to the part could find the picture around it. The search
    // covers what lies under the root, so the includes must be in by now.
    if (root.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; }))
        root.remove_attribute("id");
    picture.png = std::make_shared<Conversion>("picture 1", ToText(root), Draw);
    return picture;
}

} // namespace

std::vector<Picture> ReadPictures(const fs::path& file) {
    pugi::xml_document document;
    MustParseXml(MustRead(file), document);
    const pugi::xml_node root = document.document_element();
    Includer includer;
    // The stem of "any.sheet.svg" is "any.sheet", whose extension is ".sheet".
    if (file.stem().extension() != ".sheet") {
        includer.Resolve(root, file);
        return {ToPicture(root, file.stem())};
    }

    std::vector<Picture> pictures;
    for (const pugi::xml_node child : root.children("svg")) {
        pugi::xml_document single;
        const pugi::xml_node singleRoot = single.append_child("svg");
        CutOut(root, child, singleRoot);
        includer.Resolve(singleRoot, file);
        pictures.push_back(ToPicture(singleRoot, child.attribute("id").value()));
    }
    return pictures;
}

} // namespace Packer
