#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class ScrollView;
class UIMailSlot;

/// The mail box: the player's valid mails, newest first, with obtain-all and delete-all.
class UIMail final : public Quillmoor::QLayer {
public:
    enum class kNOTIFY { Refresh, CatchUp };

    void Initialization() override;
    void DisposeObject() override;
    void Notify(Enum value) override;
    void OnEscapeEvent() override;

    void OnTouchObtainAll();
    void OnTouchDeleteAll();

private:
    void Reload();
    /// Has the server drop what has expired, lists the rest, and then runs `callback`.
    void CheckMail(Action callback);
    void ShowList();

    void ObtainAll();
    void DeleteAll();

    /// All within the frame, whose close button stays while the list loads.
    Ref<Node> m_RootOfMailPopup;
    Ref<ScrollView> m_ScrollViewOfMail;
    Ref<Grid> m_GridOfMail;
    Ref<Node> m_RootOfEmptyMail;
    std::vector<Ref<UIMailSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIMail, (QLayer), (OnTouchObtainAll, OnTouchDeleteAll), (),
                         (m_RootOfMailPopup, m_ScrollViewOfMail, m_GridOfMail, m_RootOfEmptyMail))
};
