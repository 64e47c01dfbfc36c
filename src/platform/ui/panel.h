#pragma once

#include "platform/ui/area.h"

/// Orders, fades and clips everything below its node. A panel with neither a depth nor a sorting layer of its own
/// leaves the order as it is.
class Panel : public Area {
public:
    /// Where it has none of its own, each is that of the enclosing panel.
    [[nodiscard]] int Depth() const;
    [[nodiscard]] std::string SortingLayer() const;
    void SetDepth(int depth);
    void SetSortingLayer(std::string layer);
    [[nodiscard]] bool HasOwnOrder() const { return m_Depth || m_SortingLayer; }

    [[nodiscard]] bool IsClipping() const { return m_IsClipping; }
    void SetClipping(bool isClipping) { Change(m_IsClipping, isClipping); }
    /// In the node's own space, before any scrolling. Its size is the panel's size.
    [[nodiscard]] Rect ClipRegion() const { return {Bounds().min + m_ClipShift, Bounds().max + m_ClipShift}; }
    void SetClipRegion(const Rect& region);
    /// The part of the node's own space that shows now, when it clips.
    [[nodiscard]] virtual Rect VisibleRegion() const { return ClipRegion(); }

    void Configure(Attributes& attributes) override;

private:
    friend class Canvas;

    [[nodiscard]] const Panel* Enclosing() const;

    std::optional<int> m_Depth;
    std::optional<std::string> m_SortingLayer;
    bool m_IsClipping = false;
    Vec2 m_ClipShift;
};
