/*
 * Draws an atlas picture as up to nine quads, or a plain quad when the sprite is solid and has no
 * picture. Name and atlas together pick the picture, so a change of either goes through SetAtlas,
 * which looks it up again. Draw has Cut split the columns and the rows separately, trimmed to the
 * filled part, and pairs them into quads.
 */
#include "platform/ui/sprite.h"

#include "base/log.h"
#include "platform/scene/register.h"

#include <algorithm>

REGISTER_ELEMENT(Sprite, Sprite);

namespace {

std::shared_ptr<Atlas> BuiltInAtlas(std::string_view name) {
    return Resources::Current().Load<Atlas>(Format("Atlas/{0}", name));
}

/// One of the three stretches of a sliced picture along one axis.
struct Slice {
    float from, to;             ///< In the widget.
    float sourceFrom, sourceTo; ///< In the texture.
};

/// Cuts `whole` at its borders, which give way when it is narrower than both, and drops what lies past `filledTo`.
std::array<Slice, 3> Cut(const Slice& whole, float firstBorder, float lastBorder, float filledTo) {
    const float borders = firstBorder + lastBorder;
    // Borders of 20 and 40 in a width of 30 are drawn at half size, 10 and 20, with nothing left
    // for the middle; their stretches of the texture stay whole.
    const float squeeze = borders > whole.to - whole.from ? (whole.to - whole.from) / borders : 1;
    // The source may run backwards, as it does for rows, and then the borders are taken off the
    // other way.
    const float sign = whole.sourceTo < whole.sourceFrom ? -1 : 1;
    const Slice middle{whole.from + firstBorder * squeeze, whole.to - lastBorder * squeeze,
                       whole.sourceFrom + firstBorder * sign, whole.sourceTo - lastBorder * sign};
    std::array slices{Slice{whole.from, middle.from, whole.sourceFrom, middle.sourceFrom}, middle,
                      Slice{middle.to, whole.to, middle.sourceTo, whole.sourceTo}};
    for (Slice& slice : slices) {
        if (slice.to <= filledTo)
            continue;
        // A slice from 10 to 30 filled to 15 keeps a quarter of its source, so the picture is cut,
        // not squashed. A slice wholly past the fill ends no later than it begins, and Draw skips
        // it.
        if (filledTo > slice.from)
            slice.sourceTo = Lerp(slice.sourceFrom, slice.sourceTo, (filledTo - slice.from) / (slice.to - slice.from));
        slice.to = filledTo;
    }
    return slices;
}

} // namespace

void Sprite::SetSpriteName(std::string name) {
    m_SpriteName = std::move(name);
    // The new name must be stored by now, because SetAtlas looks it up. The default atlas is
    // loaded only for a name that is not empty, when no atlas is set.
    SetAtlas(m_Atlas || m_SpriteName.empty() ? m_Atlas : BuiltInAtlas(kDefaultAtlas));
    if (!m_Picture && !m_SpriteName.empty())
        Log::ErrorOnce("The atlas {0} has no sprite {1}", m_Atlas ? m_Atlas->Name() : kDefaultAtlas, m_SpriteName);
}

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
    Change(m_Picture, atlas ? atlas->Find(m_SpriteName) : nullptr);
    m_Atlas = std::move(atlas);
}

void Sprite::MakePixelPerfect() {
    if (m_Picture)
        SetSize(m_Picture->source.Size());
}

Rect Sprite::FilledPart() const {
    Rect part = Bounds();
    if (m_FillDirection == FillDirection::Horizontal)
        part.max.x -= Width() * (1 - m_FillAmount);
    else
        part.max.y -= Height() * (1 - m_FillAmount);
    return part;
}

void Sprite::Draw(DrawList& list) {
    const Rect bounds = Bounds();
    const Rect filled = FilledPart();
    if (m_Flip != Flip::None) {
        DrawList::State mirrored = list.CurrentState();
        // Mirrors the filled part along with the picture, so a horizontal flip fills from the
        // right.
        mirrored.transform = mirrored.transform * Mirror(bounds, m_Flip);
        list.SetState(mirrored);
    }
    if (!m_Picture) {
        if (m_IsSolid)
            list.AddQuad(nullptr, filled, {});
        return;
    }

    const auto& [texture, source, border] = *m_Picture;
    const auto columns =
        Cut({bounds.min.x, bounds.max.x, source.min.x, source.max.x}, border.left, border.right, filled.max.x);
    // Widget rows run from the bottom up and texture rows from the top down, hence the swapped
    // source ends.
    const auto rows =
        Cut({bounds.min.y, bounds.max.y, source.max.y, source.min.y}, border.bottom, border.top, filled.max.y);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (row.from < row.to && column.from < column.to) {
                list.AddQuad(texture.get(), {{column.from, row.from}, {column.to, row.to}},
                             {{column.sourceFrom, row.sourceTo}, {column.sourceTo, row.sourceFrom}});
            }
        }
    }
}

void Sprite::Configure(Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("solid", m_IsSolid);
    attributes.Read("flip", m_Flip);
    attributes.Read("fill", m_FillDirection);
    attributes.Read("amount", m_FillAmount);

    std::string atlasName(kDefaultAtlas);
    const bool namesSprite = attributes.Read("sprite", m_SpriteName);
    // The atlas is read first, so that naming a sprite cannot skip it.
    if (attributes.Read("atlas", atlasName) || namesSprite) {
        SetAtlas(BuiltInAtlas(atlasName));
        if (!m_Atlas)
            attributes.Fail(Format("there is no built-in atlas {0}", atlasName));
        else if (namesSprite && !m_Picture)
            attributes.Fail(Format("the atlas {0} has no sprite {1}", atlasName, m_SpriteName));
    }
    if (!attributes.Has("size"))
        MakePixelPerfect();
}
