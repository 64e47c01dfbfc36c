#pragma once

#include "framework/objects/q_object.h"

/// The one object of the start scene: brings the game up when it is created, and restarts it softly on request.
class Initialization final : public Quillmoor::QObject {
public:
    /// Instantiates the start scene. False when its template is missing or faulty.
    [[nodiscard]] static bool OpenStartScene();

    /// Closes every screen, disposes the managers that hold state, and starts again without the splash.
    void ReStart();

private:
    void OnCreate() override;

    void DefaultInit();
    void InitToReady();
    void StartGame(bool isRestart);
    void GameStart();

    BOOST_DESCRIBE_CLASS(Initialization, (QObject), (), (), ())
};
