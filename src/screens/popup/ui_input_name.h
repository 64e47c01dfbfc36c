#pragma once

#include "framework/objects/q_layer.h"

/// Asks for the player character's name: one word of letters and digits (see base/player_name.h). It closes only once
/// a name is accepted.
class UIInputName final : public Quillmoor::QLayer {
public:
    /// `CatchUp` closes it once the player has a name.
    enum class kNOTIFY { CatchUp };

    void Initialization() override;
    void Notify(Enum value) override;
    void OnTouchSubmit(const std::string& text);

private:
    void Accept(const std::string& name);
    /// The same for a name that the field or the server turns down.
    void Refuse();

    BOOST_DESCRIBE_CLASS(UIInputName, (QLayer), (OnTouchSubmit), (), ())
};
