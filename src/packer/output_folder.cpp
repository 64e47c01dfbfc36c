/*
 * Keeps a folder in step with its sources through a ledger of keys, hashes, sizes and write times.
 * The constructor loads the ledger, `Keep` marks and refreshes single files, `RemoveStale` deletes
 * what was not marked, and `SaveLedger` stores the result, so they must be called in that order.
 */
#include "packer/output_folder.h"

#include "base/files.h"
#include "base/record.h"
#include "packer/io.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLedgerName = "pack-ledger.json";

std::int64_t WriteTimeOf(const fs::path& file) {
    // A missing file gives the smallest time instead of an exception, so it does not match the
    // ledger and is made again.
    std::error_code missing;
    return fs::last_write_time(file, missing).time_since_epoch().count();
}

} // namespace

OutputFolder::OutputFolder(fs::path folder) : m_Folder(std::move(folder)) {
    const auto ledger = ParseJson(ReadFile(m_Folder / kLedgerName).value_or(""));
    if (!ledger)
        return;
    ForEachChild(*ledger, [&](const std::string& path, const Json& entry) {
        m_Ledger[path] = {{MemberOr<std::string>(entry, "key"), MemberOr<std::string>(entry, "hash"),
                           MemberOr<std::int64_t>(entry, "size")},
                          MemberOr<std::int64_t>(entry, "time")};
    });
}

OutputFolder::File OutputFolder::Keep(const std::string& path, Hash128 key, const std::function<std::string()>& make) {
    std::unique_lock lock(m_Mutex);
    // The lock covers only the lookup. References into a `std::map` survive other insertions, so
    // the entry is used unlocked, provided that no two threads keep the same path at once.
    Entry& entry = m_Ledger[path];
    lock.unlock();

    entry.isKept = true;
    if (entry.file.key != key.ToText() || entry.time != WriteTimeOf(m_Folder / path)) {
        const std::string bytes = make();
        MustWrite(m_Folder / path, bytes);
        entry.file = {key.ToText(), Hash128::Of(bytes).ToText(), std::ssize(bytes)};
        entry.time = WriteTimeOf(m_Folder / path);
        lock.lock();
        ++m_WrittenCount;
    }
    return entry.file;
}

void OutputFolder::RemoveStale(const std::function<bool(const std::string&)>& spared) {
    std::erase_if(m_Ledger, [&](const auto& item) {
        if (item.second.isKept || spared(item.first))
            return false;
        // The file, and then each folder that this leaves empty.
        std::error_code notEmpty;
        // For "a/b/c.png" this tries the file, then "a/b", then "a". `remove` fails on a folder
        // that still holds something, which ends the climb.
        for (fs::path path = item.first; !path.empty() && fs::remove(m_Folder / path, notEmpty);)
            path = path.parent_path();
        return true;
    });
}

void OutputFolder::SaveLedger() const {
    const auto ledger = NewJsonObject();
    for (const auto& [path, entry] : m_Ledger) {
        Json& node = AddMember(*ledger, path);
        MakeJsonObject(node);
        WriteJson(AddMember(node, "key"), entry.file.key);
        WriteJson(AddMember(node, "hash"), entry.file.hash);
        WriteJson(AddMember(node, "size"), entry.file.size);
        WriteJson(AddMember(node, "time"), entry.time);
    }
    MustWrite(m_Folder / kLedgerName, ToJsonText(*ledger));
}

} // namespace Packer
