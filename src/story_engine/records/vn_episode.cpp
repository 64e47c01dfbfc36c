#include "story_engine/records/vn_episode.h"

#include "base/log.h"
#include "base/record.h"

namespace Quillmoor {

namespace {

/// The file holds one object where the record has a list.
template <class Part>
void ReadSinglePart(const Json& row, std::string_view key, std::vector<Part>& list) {
    if (const Json* part = FindMember(row, key); part && IsJsonObject(*part))
        list.push_back(FromJson<Part>(*part));
}

} // namespace

std::vector<VNStoryData> ReadEpisodeScript(std::string_view json, std::string_view path) {
    const auto script = ParseJson(json);
    if (!script || !IsJsonArray(*script)) {
        Log::Error("The episode script {0} is no JSON array", path);
        return {};
    }
    std::vector<VNStoryData> records;
    ForEachChild(*script, [&](const std::string&, const Json& row) {
        VNStoryData& record = records.emplace_back(FromJson<VNStoryData>(row));
        ReadSinglePart(row, "CHARACTER", record.CHARACTER);
        ReadSinglePart(row, "ILLUST", record.ILLUST);
    });
    return records;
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
