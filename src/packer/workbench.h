#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Packer {

/// A scratch folder in which outside tools are run, without a shell. Every step throws a `Failure` when it fails.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const { return m_Folder / name; }
    void Put(std::string_view name, std::string_view bytes) const;
    [[nodiscard]] std::string Take(std::string_view name) const;
    /// Waits for the tool, and answers all that it printed.
    std::string Run(std::vector<std::string> command) const;

private:
    std::filesystem::path m_Folder;
};

} // namespace Packer
