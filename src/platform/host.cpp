/*
 * Runs a frame in a fixed order: queued work, input, touches, the end of the scene's frame, then
 * unloading.
 */
#include "platform/host.h"

#include "base/per_run.h"

Host::Host(const HostOptions& options)
    : m_Random(options.seed), m_Screen(options.screenSize), m_Resources(options.resourceFolders),
      m_DataFolder(options.dataFolder) {}

Host::~Host() {
    // Cleared while the services still exist; members are destroyed after this body.
    m_Scene.Clear();
    EndRun();
}

void Host::Frame(float deltaTime) {
    if (!m_Scene.HasFocus()) {
        m_Scene.PassRealTime(deltaTime);
        return;
    }
    m_Scene.BeginFrame(deltaTime);
    m_MainQueue.Drain();
    m_Input.BeginFrame();
    m_TouchRouter.Route();
    m_Scene.FinishFrame();
    // A frame without focus returns earlier and leaves a request pending.
    AssetSource::UnloadUnusedIfRequested();
}
