#pragma once

#include "base/event.h"
#include "platform/scene/routine.h"

#include <string>

struct HttpRequest;

namespace Quillmoor {

/// One download, which `PacketManager` runs when its turn comes.
class BasedPacket {
public:
    /// From 0 to 1.
    using OnProgressHandler = std::function<void(float progress)>;

    virtual ~BasedPacket() = default;

    /// The packet must outlive the routine.
    virtual Routine Execute(Action done) = 0;
    /// Drops the callbacks: from now on the packet reports to nobody.
    virtual void DisposePacket() { m_OnProgress = nullptr; }

    void SetProgressCallback(OnProgressHandler handler) { m_OnProgress = std::move(handler); }
    void InvokeProgress(float progress) const { RunIfSet(m_OnProgress, progress); }

    void SetPath(std::string url) { m_Path = std::move(url); }
    [[nodiscard]] const std::string& GetPath() const { return m_Path; }
    /// Lets the path be a "file://" address. Never for one that came from outside.
    void AllowFileUrl(bool isAllowed) { m_AllowsFileUrl = isAllowed; }

protected:
    /// A plain GET of the path.
    [[nodiscard]] HttpRequest NewRequest() const;

private:
    OnProgressHandler m_OnProgress;
    std::string m_Path;
    bool m_AllowsFileUrl = false;
};

} // namespace Quillmoor
