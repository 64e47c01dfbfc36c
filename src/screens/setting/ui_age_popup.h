#pragma once

#include "framework/objects/q_layer.h"

class Grid;
class ScrollView;
class UIAgeSlot;

/// The list from which the player picks an age.
class UIAgePopup final : public Quillmoor::QLayer {
public:
    void Initialization() override;
    /// Scrolls to `age`, or to the teens when it is not above 0.
    void UpdateUI(const std::function<void(int age)>& callback, int age);
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    Ref<ScrollView> m_ScrollViewOfAge;
    Ref<Grid> m_GridOfAge;
    std::vector<Ref<UIAgeSlot>> m_ListOfAgeSlot;

    BOOST_DESCRIBE_CLASS(UIAgePopup, (QLayer), (), (), (m_ScrollViewOfAge, m_GridOfAge))
};
