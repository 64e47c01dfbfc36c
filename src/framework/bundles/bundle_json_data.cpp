#include "framework/bundles/bundle_json_data.h"

#include "base/record.h"

namespace Quillmoor {

std::optional<BundleJsonData> BundleJsonData::ParseTo(std::string_view json) {
    BundleJsonData data;
    const auto node = ParseJson(json);
    if (!node || !ReadJson(*node, data))
        return std::nullopt;

    if (const Json* sizes = FindMember(*node, "BUNDLE_SIZE"); sizes && IsJsonObject(*sizes)) {
        ForEachChild(*sizes, [&](const std::string& name, const Json& size) {
            data.BUNDLE_SIZE[name] = FromJson<std::int64_t>(size);
        });
    }
    return data;
}

std::int64_t BundleJsonData::SizeOf(const std::string& bundleName) const {
    const auto found = BUNDLE_SIZE.find(bundleName);
    return found == BUNDLE_SIZE.end() ? 0 : found->second;
}

} // namespace Quillmoor
