#pragma once

#include "framework/objects/q_object.h"

/// A small sliding menu with shortcuts to the mail and the settings.
class UIMenuDropDown final : public Quillmoor::QObject {
public:
    /// Slides it open, or shut.
    void MoveMenu();
    /// Shuts it at once.
    void HideMenu();
    void OnTouchMail();
    void OnTouchSetting();

private:
    void OnCreate() override { HideMenu(); }
    /// A slide ends with its node's activity, and would leave the menu half open.
    void OnEnable() override { HideMenu(); }
    Routine Slide(Vec3 target);

    Ref<Node> m_TransOfMenu;
    Ref<Node> m_RootOfTouchBG;
    float kTime = 0;
    Vec3 kPOS_CLOSE;
    Vec3 kPOS_OPEN;
    bool m_IsOpen = false;
    RoutineHandle m_Slide;

    BOOST_DESCRIBE_CLASS(UIMenuDropDown, (QObject), (MoveMenu, HideMenu, OnTouchMail, OnTouchSetting), (),
                         (m_TransOfMenu, m_RootOfTouchBG, kTime, kPOS_CLOSE, kPOS_OPEN))
};
