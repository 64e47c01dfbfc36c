#pragma once

#include "platform/scene/node.h"

namespace Quillmoor {

/// Base of the game's scene components: something that can be shown, hidden and told to release what it holds.
class QObject : public Component {
public:
    /// A node is its own transform, and its components know it from the start, so both are `GetNode`.
    [[nodiscard]] Node& CacheSceneObject() const { return GetNode(); }
    [[nodiscard]] Node& CacheTransform() const { return GetNode(); }

    /// Releases what the object holds. A pooled object goes back to its pool here.
    virtual void DisposeObject() {}
    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }

protected:
    QObject() = default;

    BOOST_DESCRIBE_CLASS(QObject, (Component), (DisposeObject), (), ())
};

} // namespace Quillmoor
