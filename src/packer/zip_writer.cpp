/*
 * Builds a zip from entries in memory by way of a file in a scratch folder. MakeZip opens the
 * archive and lets Add register each entry, closing it does the real compressing and writing, and
 * the finished file is then read back. Entries keep the order of the input, so that order is part
 * of the result.
 */
#include "packer/zip_writer.h"

#include "base/zip_open.h"
#include "packer/fault.h"
#include "packer/workbench.h"

#include <zip.h>

#include <memory>

namespace Packer {
namespace {

/// 1 January 1980, the first day that a zip can name.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 6;

// These formats are compressed already, so deflating them would gain little. The match heeds case:
// "a.PNG" is deflated.
bool IsCompressed(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".ogg") || name.ends_with(".mp4");
}

/// The library writes no file for an archive without entries. Such an archive is its end record alone.
std::string EmptyZip() {
    // With the four bytes of the signature this makes the 22 bytes of an end record, whose counts,
    // sizes and offsets are all zero.
    constexpr std::size_t kEndRecordFields = 18;
    return "PK\x05\x06" + std::string(kEndRecordFields, '\0');
}

bool Add(zip_t* archive, const ZipEntry& entry) {
    // The 0 leaves the buffer with the caller. It is read only on closing, so the entry must live
    // until then.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
        // The archive takes over the source only when adding succeeds.
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t method = IsCompressed(entry.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0;
}

} // namespace

std::string MakeZip(const std::vector<ZipEntry>& entries) {
    if (entries.empty())
        return EmptyZip();

    const Workbench bench;
    // Declared after the bench, so that on a throw the archive is discarded before its folder is
    // removed.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenZip(bench.PathOf("bundle.zip"), ZIP_CREATE),
                                                           zip_discard);
    if (!archive)
        throw Failure("cannot start a zip");
    for (const ZipEntry& entry : entries) {
        if (!Add(archive.get(), entry))
            throw Failure("cannot add {0}: {1}", entry.name, zip_strerror(archive.get()));
    }
    // A failed close leaves the archive open, so its message can still be read and the pointer
    // still discards it.
    if (zip_close(archive.get()) != 0)
        throw Failure("cannot finish a zip: {0}", zip_strerror(archive.get()));
    static_cast<void>(archive.release()); // Closing has freed it.
    return bench.Take("bundle.zip");
}

} // namespace Packer
