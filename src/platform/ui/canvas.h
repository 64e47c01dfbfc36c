#pragma once

#include "base/ambient.h"
#include "platform/graphics/draw_list.h"

#include <cstdint>

class Area;
class Button;
class Collider;
class Node;
class Panel;
class Widget;

/// Keeps the scene's widgets and colliders in order, to draw the ones and pick the others: by sorting layer, then
/// panel depth, then widget depth, then place in the tree.
class Canvas : public Ambient<Canvas> {
public:
    /// Fills `list` for a window or picture of that size.
    void Draw(DrawList& list, ImageSize outputSize);
    /// Whether anything that can be seen has changed since the last `Draw`.
    [[nodiscard]] bool NeedsDrawing() const;

    /// The top collider at a screen point. Panels clip colliders too, and nothing lies beyond the stage.
    [[nodiscard]] Collider* Raycast(Vec2 screenPoint);
    /// All of them, top first.
    [[nodiscard]] std::vector<Collider*> RaycastAll(Vec2 screenPoint);

    /// A widget or collider, with the part of the screen that it covers after clipping.
    template <class T>
    struct Shown {
        T* item;
        Rect screenBounds;
    };

    /// Those on the stage, lowest first. Widgets that have faded out are not among them.
    [[nodiscard]] std::vector<Shown<Widget>> ShownWidgets();
    [[nodiscard]] std::vector<Shown<Collider>> ShownColliders();

private:
    /// An area, and what it hands down to the nodes below it.
    struct Group {
        std::size_t parent = 0;
        const Area* area = nullptr;
        const Panel* panel = nullptr;
        const Button* button = nullptr;
        Affine worldToTarget;
        Color tint;
        Rect clip;
    };

    struct Order {
        int layer = 0, panelDepth = 0, panel = 0, depth = 0, place = 0;

        auto operator<=>(const Order&) const = default;
    };

    template <class T>
    struct Entry {
        Order order;
        T* item;
        std::size_t group;
    };

    void Sort();
    void Collect(const Node& node, Order order, std::size_t group);
    /// Works out every group's tint and clip, in the space that `worldToTarget` leads to.
    void Resolve(const Affine& worldToTarget, const Rect& stage);
    void ResolveForScreen();
    [[nodiscard]] bool IsHit(const Entry<Collider>& entry, Vec2 screenPoint) const;
    template <class T>
    std::vector<Shown<T>> OnStage(const std::vector<Entry<T>>& entries);

    std::uint64_t m_SortedAt = 0;
    std::uint64_t m_DrawnAt = 0;
    std::uint64_t m_ResolvedForScreenAt = 0;
    int m_PlaceCount = 0;
    std::vector<Group> m_Groups; ///< Parents first.
    std::vector<Entry<Widget>> m_Widgets;
    std::vector<Entry<Collider>> m_Colliders;
};
