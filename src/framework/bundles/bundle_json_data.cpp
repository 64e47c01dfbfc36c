/*
 * Reads the bundle list all or nothing: a missing key, a size table that is no object or one bad
 * number rejects the whole text. ReadSize vets each number, first for the entries and then for the
 * total, so a returned list needs no further checks on its sizes.
 */
#include "framework/bundles/bundle_json_data.h"

#include "base/json.h"

#include <cmath>
#include <limits>

namespace Quillmoor {

namespace {

/// The largest bundle that the download screen can count.
constexpr std::int64_t kLargestBundle = std::numeric_limits<int>::max();

/// Empty unless the node is a JSON number that is a whole count of bytes up to `largest`.
std::optional<std::int64_t> ReadSize(const Json* node, std::int64_t largest) {
    double size = -1;
    // The range is tested before the cast below, because converting a double that does not fit the
    // integer is undefined. A fraction such as 1.5 fails the last test.
    if (!node || !ReadJson(*node, size) || size < 0 || size > static_cast<double>(largest) || size != std::trunc(size))
        return std::nullopt;
    return static_cast<std::int64_t>(size);
}

bool ReadText(const Json& object, std::string_view key, std::string& text) {
    const Json* member = FindMember(object, key);
    return member && ReadJson(*member, text);
}

} // namespace

std::optional<BundleJsonData> BundleJsonData::ParseTo(std::string_view json) {
    BundleJsonData data;
    const auto node = ParseJson(json);
    const Json* sizes = node ? FindMember(*node, "BUNDLE_SIZE") : nullptr;
    if (!sizes || !IsJsonObject(*sizes) || !ReadText(*node, "MANIFEST_NAME", data.MANIFEST_NAME) ||
        !ReadText(*node, "HASH", data.HASH))
        return std::nullopt;

    // The lambda cannot return from ParseTo, so the flag remembers a bad size, and the 0 stored
    // for it is dropped with `data`.
    bool areSizes = true;
    ForEachChild(*sizes, [&](const std::string& name, const Json& size) {
        const auto bytes = ReadSize(&size, kLargestBundle);
        areSizes = areSizes && bytes;
        data.BUNDLE_SIZE[name] = bytes.value_or(0);
    });
    // The limit grows with the list: two bundles allow a total of up to 2 * 2147483647 =
    // 4294967294, and an empty list allows only 0.
    const auto total = ReadSize(FindMember(*node, "TOTAL_SIZE"), kLargestBundle * std::ssize(data.BUNDLE_SIZE));
    if (!areSizes || !total)
        return std::nullopt;
    data.TOTAL_SIZE = static_cast<double>(*total);
    return data;
}

std::int64_t BundleJsonData::SizeOf(const std::string& bundleName) const {
    const auto found = BUNDLE_SIZE.find(bundleName);
    return found == BUNDLE_SIZE.end() ? 0 : found->second;
}

} // namespace Quillmoor
