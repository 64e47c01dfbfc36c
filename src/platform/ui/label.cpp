/*
 * Sets text in a box and draws it with an optional shadow and outline. Layout keeps the typeset
 * text in m_Typeset until box or language changes or Refresh discards it. LayoutOrigin places that
 * layout in the label's bounds, and Draw builds the glyph meshes for the current resolution.
 * Depending on the overflow mode the text is fitted to the box, or FollowText fits the box to the
 * text.
 */
#include "platform/ui/label.h"

#include "base/utf8.h"
#include "platform/scene/register.h"
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>

REGISTER_ELEMENT(Label, Label);

namespace {

constexpr Margins kCaptionMargins{14, 6, 14, 6};

/// The least box that holds the text and all that it draws.
Vec2 BoxFor(const TextLayout& layout) {
    return {std::ceil(std::max(layout.Size().x, layout.Ink().Size().x)),
            std::ceil(std::max(layout.Size().y, layout.Ink().Size().y))};
}

} // namespace

void Label::SetText(std::string text) {
    // Comes before the comparison, so setting the same text again still reveals all of it.
    SetVisibleCharacters(kAllCharacters);
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Refresh();
}

std::string Label::ShownText() const {
    std::u32string shown;
    for (const StyledCharacter& character : Characters())
        shown += character.code;
    shown.resize(std::min(shown.size(), m_VisibleCharacters));
    std::erase_if(shown, IsInvisibleMark);
    return Utf8::Encode(shown);
}

void Label::SetFontSize(int size) {
    if (Change(m_Format.size, size))
        Refresh();
}

void Label::SetAlign(TextAlign align) {
    if (Change(m_Format.align, align))
        Refresh();
}

void Label::Refresh() {
    // Layout compares only box and language, so a change of text or format has to discard the
    // result here, before FollowText measures again.
    m_Typeset.reset();
    MarkChanged();
    FollowText();
}

void Label::FollowText() {
    if (m_Overflow == Overflow::ResizeFree)
        SetSize(BoxFor(Layout()));
    else if (m_Overflow == Overflow::ResizeHeight)
        SetHeight(BoxFor(Layout()).y);
}

void Label::MakePixelPerfect() {
    // Measures at the full font size and m_MaxWidth, not through Layout, which would return text
    // already fitted to the present box.
    if (m_Overflow == Overflow::Shrink || m_Overflow == Overflow::Ellipsis)
        SetSize(BoxFor(TextLayout(Characters(), m_Format, m_MaxWidth)));
}

Vec2 Label::LayoutBox() const {
    // The modes that resize leave out the side they set themselves; otherwise each resize would
    // call for a new layout.
    switch (m_Overflow) {
    case Overflow::ResizeFree: return {m_MaxWidth, 0};
    case Overflow::ResizeHeight: return {Width(), 0};
    default: return Size();
    }
}

TextLayout Label::LayOut(Vec2 box) const {
    if (m_Overflow == Overflow::Shrink)
        return TextLayout::ShrunkToFit(Characters(), m_Format, box);
    if (m_Overflow != Overflow::Ellipsis)
        return {Characters(), m_Format, box.x};

    // Tall glyphs take fewer lines, and a line of them that is still too tall smaller letters. Where even those do
    // not make it fit, the letters keep their size and the box cuts what stacks beyond it.
    int lines = TextLayout::LinesThatFit(m_Format, box.y);
    TextLayout layout(Characters(), m_Format, box.x, lines);
    // Each pass sets the text again with one line less, and stops at one line even if that is
    // still too tall.
    while (lines > 1 && layout.Ink().Size().y > box.y)
        layout = TextLayout(Characters(), m_Format, box.x, --lines);
    if (layout.Ink().Size().y <= box.y)
        return layout;
    TextLayout shrunk = TextLayout::ShrunkToFit(Characters(), m_Format, box, 1);
    return shrunk.Ink().Size().y <= box.y ? shrunk : layout;
}

const TextLayout& Label::Layout() const {
    const Vec2 box = LayoutBox();
    // A new Typeset starts without meshes, so Draw makes them again after each new layout.
    if (!m_Typeset || m_Typeset->box != box || m_Typeset->language != TextLanguage())
        m_Typeset = Typeset{TextLanguage(), box, LayOut(box)};
    return m_Typeset->layout;
}

Vec2 Label::LayoutOrigin() const {
    // The space above and below the letters may reach out of a tight box; it then does so evenly.
    const float spare = Height() - Layout().Size().y;
    // A box of 40 around text of 30 has 10 to spare: 0, 5 or 10 go above it for top, middle and
    // bottom. Text of 50 has -10, and 5 reach out at either end whatever the alignment.
    const float above = spare * (spare < 0 ? 1 : static_cast<float>(m_VerticalAlign)) / 2;
    Vec2 origin{Bounds().min.x + Width() * static_cast<float>(m_Format.align) / 2, Bounds().max.y - above};
    // But never what the glyphs draw, where the box is large enough for it, and else never the letters themselves.
    // Where even those are more than it holds, the text starts at its top.
    const auto heldAlong = [this](int axis) -> const Rect* {
        for (const Rect* drawn : {&Layout().Ink(), &Layout().Letters()}) {
            // Only a rectangle that fits may be returned, since std::clamp needs its lower limit
            // not to exceed the upper one.
            if (!drawn->IsEmpty() && drawn->Size()[axis] <= Size()[axis])
                return drawn;
        }
        return nullptr;
    };
    if (const Rect* drawn = heldAlong(0))
        origin.x = std::clamp(origin.x, Bounds().min.x - drawn->min.x, Bounds().max.x - drawn->max.x);
    if (const Rect* drawn = heldAlong(1))
        origin.y = std::clamp(origin.y, Bounds().min.y + drawn->max.y, Bounds().max.y + drawn->min.y);
    else if (!Layout().Letters().IsEmpty())
        origin.y = Bounds().max.y + Layout().Letters().min.y;
    return origin;
}

Rect Label::Placed(const Rect& laidOut) const {
    const Vec2 origin = LayoutOrigin();
    // The layout counts y downwards and the node upwards, so the two y limits change sign and
    // places.
    return {origin + Vec2{laidOut.min.x, -laidOut.max.y}, origin + Vec2{laidOut.max.x, -laidOut.min.y}};
}

bool Label::CutsAtItsBox() const {
    constexpr float kSlack = 0.5f;
    const Rect drawn = Placed(Layout().Ink());
    // The intersection equals the drawn rectangle only if that lies wholly inside the widened box.
    // An overhang of 0.4 is let pass, one of 1 is cut.
    return !drawn.IsEmpty() && Rect{Bounds().min - kSlack, Bounds().max + kSlack}.Intersection(drawn) != drawn;
}

void Label::Draw(DrawList& list) {
    constexpr float kOverhang = 64;
    // The margin allows for shadow, outline and glyphs that reach beyond the box, so a label just
    // off the visible part is still drawn.
    if (m_Text.empty() || !list.Reaches({Bounds().min - kOverhang, Bounds().max + kOverhang}))
        return;

    const Vec2 origin = LayoutOrigin();
    const DrawList::State state = list.CurrentState();
    // The clip is in the target's space, so the bounds are transformed first. Intersecting keeps
    // the clip of the enclosing panels in force.
    if (CutsAtItsBox())
        list.SetState(
            {state.transform, state.tint, state.clip.Intersection(state.transform.Apply(Bounds()).Rounded())});
    // Filled by now, because LayoutOrigin has called Layout.
    Typeset& set = *m_Typeset;
    if (set.letters.PixelsPerUnit() != list.PixelsPerUnit()) {
        set.letters = TextMesh(set.layout, list.PixelsPerUnit());
        if (m_Outline)
            set.outline = TextMesh(set.layout, list.PixelsPerUnit(), m_OutlineWidth);
    }
    // Drawn from back to front. With an outline the shadow uses its wider mesh, so that it has the
    // shape of the whole text.
    if (m_Shadow)
        (m_Outline ? set.outline : set.letters)
            .Draw(list, origin + m_ShadowOffset, {*m_Shadow, false, m_VisibleCharacters});
    if (m_Outline)
        set.outline.Draw(list, origin, {*m_Outline, false, m_VisibleCharacters});
    set.letters.Draw(list, origin, {Widget::Tint(), true, m_VisibleCharacters});
    // Takes back the narrower clip that may have been set above.
    list.SetState(state);
}

void Label::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    // The pivot gives the default alignment: TopRight is (1, 1), so align becomes 2 and valign 2 -
    // 2 = 0. It must be known first, hence the base class call, and explicit attributes below
    // override both.
    const Vec2 pivot = PivotFraction(GetPivot());
    m_Format.align = static_cast<TextAlign>(pivot.x * 2);
    m_VerticalAlign = static_cast<VerticalAlign>(2 - pivot.y * 2);

    attributes.Read("text", m_Text);
    attributes.Read("fontSize", m_Format.size);
    attributes.Read("font", m_Format.family);
    attributes.Read("bold", m_Format.bold);
    attributes.Read("lineSpacing", m_Format.lineSpacing);
    attributes.Read("align", m_Format.align);
    attributes.Read("valign", m_VerticalAlign);
    attributes.Read("maxWidth", m_MaxWidth);
    if (Color color; attributes.Read("outline", color))
        m_Outline = color;
    attributes.Read("outlineWidth", m_OutlineWidth);
    if (Color color; attributes.Read("shadow", color))
        m_Shadow = color;
    attributes.Read("shadowOffset", m_ShadowOffset);
    if (!attributes.Read("overflow", m_Overflow))
        ChooseOverflow(attributes);
}

void Label::ChooseOverflow(Attributes& attributes) {
    if (attributes.Has("size") || attributes.Has("stretch"))
        return;
    // A caption directly under a button, without a position or anchor of its own, fills the button
    // less the margins. Any other label without a given size takes it from its text.
    if (GetNode().Parent()->Get<Button>() && !attributes.Has("pos") && !attributes.Has("anchor"))
        SetStretch(kCaptionMargins);
    else
        m_Overflow = Overflow::ResizeFree;
}

void Label::OnCreate() {
    Widget::OnCreate();
    // Runs after the base class, so that a stretched label has its final width before its height
    // is taken from the wrapped text.
    FollowText();
}
