#include "base/zip_open.h"

#include <zip.h>

#include <mutex>

namespace {

/// Any open from a source fills the tables, whatever it finds. An empty buffer touches no file.
void FillTheLibrarysTables() {
    zip_error_t error;
    zip_error_init(&error);
    if (zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error)) {
        if (zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error))
            zip_discard(archive);
        else
            zip_source_free(source);
    }
    zip_error_fini(&error);
}

} // namespace

zip* OpenZip(const std::filesystem::path& path, int flags) {
    static std::once_flag filled;
    std::call_once(filled, FillTheLibrarysTables);
    return zip_open(path.c_str(), flags, nullptr);
}
