#pragma once

#include "framework/objects/q_object.h"

namespace Quillmoor {

/// Fills the label on its node with the text of a code when it is created. Then it removes itself.
class TextInitializer final : public QObject {
public:
    enum class kTYPE { Local, Bundle };

private:
    void OnCreate() override;

    int m_TextCode = 0;
    kTYPE m_Type = kTYPE::Bundle;

    BOOST_DESCRIBE_CLASS(TextInitializer, (QObject), (), (), (m_TextCode, m_Type))
};

} // namespace Quillmoor
