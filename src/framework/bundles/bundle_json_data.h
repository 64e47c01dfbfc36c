#pragma once

#include "base/describe.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quillmoor {

/// "BundleData.json", which heads the folder of a bundle version. Sizes are in bytes.
struct BundleJsonData {
    /// Empty unless the text is a whole list: an object with all four keys, whose sizes are JSON numbers that count
    /// the bytes of a bundle, or of all of them.
    [[nodiscard]] static std::optional<BundleJsonData> ParseTo(std::string_view json);

    /// 0 for a bundle that is not listed.
    [[nodiscard]] std::int64_t SizeOf(const std::string& bundleName) const;

    std::string MANIFEST_NAME;
    /// Of the manifest bundle.
    std::string HASH;
    std::map<std::string, std::int64_t> BUNDLE_SIZE;
    double TOTAL_SIZE = 0;
};
BOOST_DESCRIBE_STRUCT(BundleJsonData, (), (MANIFEST_NAME, HASH, TOTAL_SIZE))

} // namespace Quillmoor
