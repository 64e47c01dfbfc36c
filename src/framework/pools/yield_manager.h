#pragma once

#include "framework/objects/singleton.h"

#include <map>

namespace Quillmoor {

/// Keeps one wait object for each duration: `co_await YieldManager::Instance().GetYield(0.5f)`.
class YieldManager final : public SingletonObject<YieldManager> {
public:
    [[nodiscard]] Seconds& GetYield(float time) { return m_YieldDic.try_emplace(time, time).first->second; }
    /// Not while a routine waits on one of them.
    void Clear() { m_YieldDic.clear(); }

private:
    std::map<float, Seconds> m_YieldDic;
};

} // namespace Quillmoor
