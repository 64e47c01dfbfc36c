#pragma once

#include "framework/objects/q_object.h"

class Label;

namespace Quillmoor {

/// Fills a label, by default that of its own node, with the text of a code when it is created. Then it removes itself.
class TextInitializer final : public QObject {
public:
    enum class kTYPE { Local, Bundle };

private:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;

    /// Set by a node's name, as in `m_Label="Title"`. It is not described, so that a `field="m_Label"` on a caption
    /// still reaches the enclosing screen.
    Ref<Label> m_Label;
    int m_TextCode = 0;
    kTYPE m_Type = kTYPE::Bundle;

    BOOST_DESCRIBE_CLASS(TextInitializer, (QObject), (), (), (m_TextCode, m_Type))
};

} // namespace Quillmoor
