#pragma once

#include "framework/objects/q_object.h"

class Label;
class Sprite;
struct DirectionData;

/// A pooled button that plays a character's memory episode, which is paid for the first time.
class UIDiaryMemoryButton final : public Quillmoor::QObject {
public:
    enum class kSTATUS { None, Purchased, Sale, Lock };

    /// `data` is a row of the episode table, and `index` its place among the character's memories, from 0.
    void UpdateUI(const DirectionData& data, int index);
    void UpdateStatus();
    void DisposeObject() override;

    void OnTouch();

private:
    void Enter() const;
    void ExplainLock() const;

    Ref<Node> m_RootOfPurchased, m_RootOfSale, m_RootOfLock;
    /// One in each look.
    std::vector<Ref<Label>> m_ListOfLabel;
    Ref<Sprite> m_SpriteOfPrice;
    Ref<Label> m_LabelOfPrice;
    const DirectionData* m_Data = nullptr;
    kSTATUS m_Status = kSTATUS::None;

    BOOST_DESCRIBE_CLASS(UIDiaryMemoryButton, (QObject), (OnTouch), (),
                         (m_RootOfPurchased, m_RootOfSale, m_RootOfLock, m_ListOfLabel, m_SpriteOfPrice,
                          m_LabelOfPrice))
};
