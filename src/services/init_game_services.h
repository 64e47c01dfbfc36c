#pragma once

#include "framework/objects/singleton.h"

/// Starts the engine vendor's online services. Start-up goes on whatever becomes of them.
class InitGameServices final : public Quillmoor::SingletonSceneObject<InitGameServices> {
public:
    /// One of these is raised, on the main thread, when the start has ended.
    static inline PerRun<Event<>> OnInitCompleted, OnInitCanceled, OnInitFaulted;

    void Initialization();

private:
    std::string m_Environment = "production";
};
