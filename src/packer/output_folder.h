#pragma once

#include "base/hash.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

namespace Packer {

/// The folder that is packed into. A ledger there tells what each file was made from, so that only stale files are
/// written, and nothing is ever removed that the packer did not write.
class OutputFolder {
public:
    struct File {
        /// Of what the file was made from.
        std::string key;
        /// Of its bytes.
        std::string hash;
        std::int64_t size = 0;
    };

    explicit OutputFolder(std::filesystem::path folder);

    /// Writes what `make` answers, unless the file is already made from `key`. Safe on any thread.
    File Keep(const std::string& path, Hash128 key, const std::function<std::string()>& make);
    /// Removes the files of earlier runs that this one has not kept, unless they are `spared`.
    void RemoveStale(const std::function<bool(const std::string& path)>& spared);
    void SaveLedger() const;

    [[nodiscard]] std::size_t WrittenCount() const { return m_WrittenCount; }

private:
    struct Entry {
        File file;
        /// When the file was last written, in the file system's ticks.
        std::int64_t time = 0;
        bool isKept = false;
    };

    std::filesystem::path m_Folder;
    std::mutex m_Mutex;
    std::map<std::string, Entry> m_Ledger;
    std::size_t m_WrittenCount = 0;
};

} // namespace Packer
