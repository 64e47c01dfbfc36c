#pragma once

#include "base/describe.h"
#include "platform/graphics/image.h"

#include <filesystem>

// Downloaded notice pictures, kept for good in the persistent folder: a record, and beside it the PNG.

namespace Quillmoor {

struct NoticeFileData {
    int WIDTH = 0, HEIGHT = 0;
    /// Of the cached PNG.
    std::string IMAGE_PATH;
};
BOOST_DESCRIBE_STRUCT(NoticeFileData, (), (WIDTH, HEIGHT, IMAGE_PATH))

/// The record's file, named after the address's last part without ".png". Empty when that is no plain file name: such
/// a picture is never cached.
[[nodiscard]] std::optional<std::filesystem::path> GetNoticeLocalPath(std::string_view imagePath);

[[nodiscard]] bool HasNoticeRecord(std::string_view imagePath);
/// Empty when either file is missing, or the picture cannot be decoded.
[[nodiscard]] std::optional<Image> LoadNoticePicture(std::string_view imagePath);
void SaveNoticePicture(std::string_view imagePath, std::string_view png, ImageSize size);

} // namespace Quillmoor
