#pragma once

#include "story_engine/records/vn_story_data.h"

#include <memory>
#include <unordered_map>

namespace Quillmoor {

/// A record that stays alive for whoever holds it, even when its episode is replaced.
using VNRecord = std::shared_ptr<VNStoryData>;

/// The records of an episode script, in file order. A text that is no JSON array has none, and is logged with `path`.
[[nodiscard]] std::vector<VNStoryData> ReadEpisodeScript(std::string_view json, std::string_view path);

/// The records of one episode, by their `INDEX`. Of several with the same, the first in file order counts.
class VNEpisode {
public:
    VNEpisode() = default;
    explicit VNEpisode(std::vector<VNStoryData> records);

    [[nodiscard]] VNRecord Find(int index) const;
    /// The largest `INDEX`, or 0.
    [[nodiscard]] int LastIndex() const { return m_LastIndex; }
    /// In file order.
    [[nodiscard]] const std::vector<VNRecord>& Records() const { return m_Records; }

private:
    std::vector<VNRecord> m_Records;
    std::unordered_map<int, VNRecord> m_ByIndex;
    int m_LastIndex = 0;
};

} // namespace Quillmoor
