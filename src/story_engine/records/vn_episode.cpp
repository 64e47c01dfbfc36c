#include "story_engine/records/vn_episode.h"

#include "base/log.h"
#include "base/record.h"

#include <nlohmann/json.hpp>

namespace Quillmoor {

namespace {

constexpr int kRowDepth = 1;
/// That of a field of a part in a list. Whatever lies deeper is not built.
constexpr int kDeepestField = 4;

/// The file holds one object where the record has a list.
template <class Part>
void ReadSinglePart(const Json& row, std::string_view key, std::vector<Part>& list) {
    if (const Json* part = FindMember(row, key); part && IsJsonObject(*part))
        list.push_back(FromJson<Part>(*part));
}

VNStoryData ReadRecord(const Json& row) {
    auto record = FromJson<VNStoryData>(row);
    ReadSinglePart(row, "CHARACTER", record.CHARACTER);
    ReadSinglePart(row, "ILLUST", record.ILLUST);
    return record;
}

} // namespace

std::vector<VNStoryData> ReadEpisodeScript(std::string_view json, std::string_view path) {
    // Each row is mapped and dropped as soon as it is parsed, so a long script never stands in memory as a tree.
    std::vector<VNStoryData> records;
    const auto keep = [&](int depth, Json::parse_event_t event, const Json& node) {
        if (depth != kRowDepth || event != Json::parse_event_t::object_end)
            return depth <= kDeepestField;
        records.push_back(ReadRecord(node));
        return false;
    };
    if (Json::parse(json, keep, false).is_array())
        return records;
    Log::Error("The episode script {0} is no JSON array", path);
    return {};
}

VNEpisode::VNEpisode(std::vector<VNStoryData> records) {
    const auto owner = std::make_shared<std::vector<VNStoryData>>(std::move(records));
    for (VNStoryData& record : *owner) {
        m_ByIndex.try_emplace(record.INDEX, m_Records.emplace_back(owner, &record));
        m_LastIndex = std::max(m_LastIndex, record.INDEX);
    }
}

VNRecord VNEpisode::Find(int index) const {
    const auto found = m_ByIndex.find(index);
    return found == m_ByIndex.end() ? nullptr : found->second;
}

} // namespace Quillmoor
