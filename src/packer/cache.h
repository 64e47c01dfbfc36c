#pragma once

#include "packer/asset.h"
#include "packer/fault.h"

namespace Packer {

/// The results of conversions, one file to a key. Files appear whole, so several packers may share the folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// Runs, in parallel, the conversions that the assets still need, and answers how many those were.
    std::size_t Fill(const std::vector<const Asset*>& assets, std::vector<Fault>& faults) const;
    [[nodiscard]] std::string BytesOf(const Asset& asset) const;

private:
    [[nodiscard]] std::filesystem::path FileOf(const Conversion& conversion) const;
    [[nodiscard]] bool Holds(const Conversion& conversion) const;
    void Make(const Conversion& conversion) const;

    std::filesystem::path m_Folder;
};

} // namespace Packer
