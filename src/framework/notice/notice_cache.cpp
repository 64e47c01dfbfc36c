/*
 * Turns the address of a notice picture into the path of a record file, with the PNG stored beside
 * it. Lookups go by the record alone, which is why saving writes the picture first.
 */
#include "framework/notice/notice_cache.h"

#include "base/files.h"
#include "base/record.h"
#include "platform/io/data_folder.h"

namespace Quillmoor {

namespace {

std::string PictureBeside(const std::filesystem::path& record) {
    return record.string() + "_IMAGE";
}

} // namespace

std::optional<std::filesystem::path> GetNoticeLocalPath(std::string_view imagePath) {
    // "notices/event.png?v=2" ends up as "event". Without ".png" the search gives npos, and
    // `substr` then keeps the whole address.
    std::string_view name = imagePath.substr(0, imagePath.rfind(".png"));
    if (const auto slash = name.rfind('/'); slash != name.npos)
        name.remove_prefix(slash + 1);
    if (!IsPlainFileName(name))
        return std::nullopt;
    return DataFolder::Current().Persistent() / name;
}

bool HasNoticeRecord(std::string_view imagePath) {
    const auto record = GetNoticeLocalPath(imagePath);
    // With an error code the check does not throw on a file system error, which then counts as no
    // record.
    std::error_code ignored;
    return record && std::filesystem::is_regular_file(*record, ignored);
}

std::optional<Image> LoadNoticePicture(std::string_view imagePath) {
    if (!HasNoticeRecord(imagePath))
        return std::nullopt;
    return Image::DecodePng(ReadFile(PictureBeside(*GetNoticeLocalPath(imagePath))).value_or(""));
}

void SaveNoticePicture(std::string_view imagePath, std::string_view png, ImageSize size) {
    const auto record = GetNoticeLocalPath(imagePath);
    // A failed write of the PNG adds no record, so the picture still counts as never fetched.
    if (record && WriteFile(PictureBeside(*record), png))
        WriteFile(*record, RecordToText(NoticeFileData{size.width, size.height, PictureBeside(*record)}));
}

} // namespace Quillmoor
