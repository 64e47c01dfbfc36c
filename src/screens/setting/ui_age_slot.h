#pragma once

#include "framework/objects/q_object.h"

class Label;

/// A pooled button of the age picker.
class UIAgeSlot final : public Quillmoor::QObject {
public:
    void UpdateUI(int age, std::function<void(int age)> callback);
    /// Hands its age to the callback and closes the picker.
    void OnTouchSlot();
    void DisposeObject() override;

private:
    Ref<Label> m_LabelOfAge;
    int m_Age = 0;
    std::function<void(int)> m_Callback;

    BOOST_DESCRIBE_CLASS(UIAgeSlot, (QObject), (OnTouchSlot), (), (m_LabelOfAge))
};
