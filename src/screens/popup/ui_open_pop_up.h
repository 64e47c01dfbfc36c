#pragma once

#include "base/per_run.h"
#include "framework/objects/q_layer.h"

class TextureWidget;
class UINoticeSlot;

/// A banner that shows the promotion among the server's notices by itself, once in a run.
class UIOpenPopUp final : public Quillmoor::QLayer {
public:
    static inline PerRun<bool> opened;

    /// Whether there is a promotion still to show. A build under review shows none.
    [[nodiscard]] static bool IsCondition();

    /// Closes the banner and opens the promotion's page.
    void OpenUrl();
    /// Gives a picture the banner's size.
    void UpdateTexture(TextureWidget& texture) const;
    void OnEscapeEvent() override { Close(); }

private:
    void OnCreate() override;

    Ref<UINoticeSlot> slot;

    BOOST_DESCRIBE_CLASS(UIOpenPopUp, (QLayer), (OpenUrl), (), (slot))
};
