#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetSource;

/// An XML element of a template, with its includes expanded and its parameters filled in.
struct Element {
    struct Attribute {
        std::string name, value;
    };

    /// Empty, with a logged error, when the file or one that it includes is missing or broken.
    [[nodiscard]] static std::optional<Element> Read(AssetSource& source, const std::string& path);

    [[nodiscard]] const std::string* Find(std::string_view name) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// "file:line", for messages.
    std::string origin;
};
