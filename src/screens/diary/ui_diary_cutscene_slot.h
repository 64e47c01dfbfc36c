#pragma once

#include "framework/objects/q_object.h"

class Sprite;

/// A pooled row of the diary's gallery. Its cells are hidden until they are filled.
class UIDiaryCutsceneSlot final : public Quillmoor::QObject {
public:
    static constexpr std::size_t kCells = 3;

    void UpdateUI(std::size_t cell, int cutscene);
    void DisposeObject() override;

private:
    /// A cutscene's item code is this much above its number.
    static constexpr int kItemCodeOffset = 799;

    std::vector<Ref<Node>> m_ListofSlot;
    std::vector<Ref<Sprite>> m_ListOfSprite;

    BOOST_DESCRIBE_CLASS(UIDiaryCutsceneSlot, (QObject), (), (), (m_ListofSlot, m_ListOfSprite))
};
