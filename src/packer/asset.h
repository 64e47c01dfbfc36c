#pragma once

#include "base/hash.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Packer {

/// Work slow enough to be kept in the cache: a picture to draw, a tune to play.
class Conversion {
public:
    using Ptr = std::shared_ptr<const Conversion>;
    using Function = std::function<std::string(const std::string& recipe, const std::vector<std::string>& inputs)>;

    /// The result may depend on nothing but the recipe, the results of the inputs and the `method`: a name for what
    /// `function` does, whose number is raised with every change that should redo the work.
    Conversion(std::string_view method, std::string recipe, Function function, std::vector<Ptr> inputs = {});

    [[nodiscard]] Hash128 Key() const { return m_Key; }
    [[nodiscard]] const std::vector<Ptr>& Inputs() const { return m_Inputs; }
    [[nodiscard]] std::string Run(const std::vector<std::string>& inputs) const { return m_Function(m_Recipe, inputs); }

private:
    std::string m_Recipe;
    std::vector<Ptr> m_Inputs;
    Function m_Function;
    Hash128 m_Key;
};

/// One file that the game will read. Its bytes are the result of the conversion or, without one, the text.
struct Asset {
    /// Under the root of its tree, with the extension: "Textures/BG/attic.png".
    std::string path;
    std::filesystem::path source;
    std::string text;
    Conversion::Ptr conversion;

    /// Changes whenever the bytes do, and is known before they are made.
    [[nodiscard]] Hash128 Key() const { return conversion ? conversion->Key() : Hash128::Of(text); }
};

} // namespace Packer
