#include "support/game/legibility.h"

#include "base/format.h"
#include "framework/objects/q_layer.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/view.h"
#include "screens/lobby/ui_asset_direction.h"

#include <cmath>

namespace {

/// In design pixels, of which the screen is 720 wide.
constexpr float kSmallestFontSize = 16;

/// A label, and the part of the screen that its letters take.
struct Words {
    const Label* label;
    /// What is opened over something else may cover it.
    const Quillmoor::QObject* owner;
    Rect ink;
    /// Where its glyphs put ink, which a tall stack or a mark above may take far beyond a line's letters, where the
    /// letters stand, and the box that must hold them.
    Rect drawn, letters, box;
    std::string name;
};

struct LabelProbe : Label {
    using Label::LayoutOrigin;
};

/// A rect of the label's own space, on the screen.
Rect OnScreen(const Label& label, const Rect& rect) {
    return (View::Current().worldToScreen * label.GetNode().LocalToWorld()).Apply(rect);
}

Rect InkOnScreen(const Label& label) {
    constexpr float kCapitalHeight = 0.75f;
    const TextLayout& layout = label.Layout();
    const Vec2 origin = (label.*&LabelProbe::LayoutOrigin)();
    std::optional<Rect> ink;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const Vec2 pen = origin + Vec2{glyph.position.x, -glyph.position.y};
        const Rect letter{pen, pen + Vec2{glyph.advance, kCapitalHeight * static_cast<float>(layout.FontSize())}};
        ink = ink ? ink->Union(letter) : letter;
    }
    return OnScreen(label, ink.value_or(Rect{}));
}

bool Holds(const Rect& outer, const Rect& inner) {
    return Rect{outer.min - 1.f, outer.max + 1.f}.Intersection(inner) == inner;
}

/// The farthest that `inner` reaches out of `outer`, rounded up.
int OutsideBy(const Rect& outer, const Rect& inner) {
    const Vec2 low = outer.min - inner.min, high = inner.max - outer.max;
    return static_cast<int>(std::ceil(std::max({low.x, low.y, high.x, high.y, 0.f})));
}

bool IsClipped(const Node* node) {
    const Panel* panel = node ? node->Get<Panel>() : nullptr;
    return node && ((panel && panel->IsClipping()) || IsClipped(node->Parent()));
}

/// Its layer. But each number that floats off the top bar goes its own way.
const Quillmoor::QObject* OwnerOf(Node& node) {
    if (const auto* number = node.GetInParents<UIAssetDirection>())
        return number;
    return node.GetInParents<Quillmoor::QLayer>();
}

std::vector<Words> WordsOnStage() {
    std::vector<Words> all;
    for (const auto& shown : Canvas::Current().ShownWidgets()) {
        const auto* label = dynamic_cast<const Label*>(shown.item);
        if (!label || label->ShownText().empty())
            continue;
        const Rect ink = InkOnScreen(*label);
        const bool isCut = IsClipped(&label->GetNode()) || label->CutsAtItsBox();
        all.push_back({label, OwnerOf(label->GetNode()), isCut ? ink.Intersection(shown.screenBounds) : ink,
                       OnScreen(*label, label->Placed(label->Layout().Ink())),
                       OnScreen(*label, label->Placed(label->Layout().Letters())), OnScreen(*label, label->Bounds()),
                       Format("{0} \"{1}\"", label->GetNode().Name(), label->ShownText())});
    }
    return all;
}

} // namespace

std::vector<std::string> LegibilityFaults() {
    std::vector<std::string> faults;
    const std::vector<Words> all = WordsOnStage();
    for (auto words = all.begin(); words != all.end(); ++words) {
        const Label& label = *words->label;
        const float scale = std::sqrt(std::abs(label.GetNode().LocalToWorld().Determinant()));
        const float fontSize = std::round(static_cast<float>(label.Layout().FontSize()) * scale);
        if (label.Layout().HasMissingGlyphs())
            faults.push_back(words->name + " lacks a glyph");
        if (label.ShownText().find_first_of("{}") != std::string::npos)
            faults.push_back(words->name + " has an unfilled placeholder");
        if (fontSize < kSmallestFontSize)
            faults.push_back(Format("{0} has size {1}", words->name, static_cast<int>(fontSize)));
        if (!words->ink.IsEmpty() && !Holds(View::Current().stage, words->ink))
            faults.push_back(words->name + " reaches off the stage");
        // A label cuts what stacks beyond its box only as a last guard, and never its letters.
        const Rect& held = label.CutsAtItsBox() ? words->letters : words->drawn;
        if (!held.IsEmpty() && !Holds(words->box, held))
            faults.push_back(Format("{0} {1} {2} px outside its box", words->name,
                                    label.CutsAtItsBox() ? "cuts its letters" : "draws", OutsideBy(words->box, held)));
        for (auto below = all.begin(); below != words; ++below) {
            if (words->owner == below->owner && !words->ink.Intersection(below->ink).IsEmpty())
                faults.push_back(words->name + " overlaps " + below->name);
        }
    }
    return faults;
}
