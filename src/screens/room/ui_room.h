#pragma once

#include "framework/objects/q_layer.h"

class UIRoomSlot;

/// The lobby's pane with a slot for each companion. While its banner shows, the player is choosing whom to spend a
/// special episode with.
class UIRoom final : public Quillmoor::QLayer {
public:
    /// `CheckSpecialUI` is a question for `CheckResult`: does the banner show?
    enum class kNOTIFY { UpdateFavor, UpdateThumbnail, ShowSpecialUI, HideSpecialUI, CheckSpecialUI, CatchUp };

    void Initialization() override;
    void Show() override;
    void Notify(Enum value) override;
    bool CheckResult(Enum value) override;
    void DisposeObject() override;

    void OnTouchDiary();
    void OnTouchSpecialAlone();

private:
    void AddSlots();
    void UpdateFavor();
    void UpdateThumbnails();
    /// The banner goes once its episode is no longer next.
    void CatchUp();

    std::vector<Ref<Node>> m_TransOfRoot;
    Ref<Node> m_RootOfSpecialInfo;
    std::vector<Ref<UIRoomSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIRoom, (QLayer), (OnTouchDiary, OnTouchSpecialAlone), (),
                         (m_TransOfRoot, m_RootOfSpecialInfo))
};
