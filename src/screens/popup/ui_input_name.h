#pragma once

#include "framework/objects/q_layer.h"

/// Asks for the player character's name: one word of letters and digits. It closes only once a name is accepted.
class UIInputName final : public Quillmoor::QLayer {
public:
    void OnTouchSubmit(const std::string& text);

private:
    void Accept(const std::string& name);

    BOOST_DESCRIBE_CLASS(UIInputName, (QLayer), (OnTouchSubmit), (), ())
};
