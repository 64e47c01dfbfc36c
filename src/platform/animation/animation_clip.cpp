/*
 * Reads clips from template attributes and applies their tracks to nodes. Read collects tracks and
 * events, and one Track element yields a track for each property it names. A key's value is packed
 * into four components whatever the property, so Apply can blend them all in the same way before
 * handing the result to the right setter. ParseValue and Apply must therefore agree on which
 * component holds what: single numbers and switches use x alone.
 */
#include "platform/animation/animation_clip.h"

#include "base/format.h"
#include "platform/animation/keyframes.h"
#include "platform/scene/attributes.h"
#include "platform/scene/element.h"
#include "platform/scene/template_builder.h"
#include "platform/ui/sprite.h"

namespace {

using Property = AnimationTrack::Property;
using Key = AnimationTrack::Key;

// These are the attribute names in a Track element. ReadTracks follows this order, so the tracks
// of one element are also applied in it: position to fill are set before "active", which may
// switch off the animated node and end the playing.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"pos", Property::Position},  {"scale", Property::Scale},    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},   {"color", Property::Color},    {"fill", Property::Fill},
    {"active", Property::Active}, {"enabled", Property::Enabled}};

// Position, scale, rotation and active belong to every node. The others need the part that Apply
// will dereference, so a new property with such a need must be added here too.
bool HasProperty(const Node& node, Property property) {
    switch (property) {
    case Property::Alpha: return node.Get<Area>();
    case Property::Color: return node.Get<Widget>();
    case Property::Fill: return node.Get<Sprite>();
    case Property::Enabled: return !node.Components().empty();
    default: return true;
    }
}

/// The text is of the key's value alone.
bool ParseValue(std::string_view text, Property property, Key& key) {
    bool isGood = false;
    if (property == Property::Position || property == Property::Scale) {
        Vec3 vector(property == Property::Scale ? 1 : 0);
        isGood = Attributes::Parse(text, vector);
        key.value = {vector, 0};
    } else if (property == Property::Color) {
        Color color;
        isGood = Attributes::Parse(text, color);
        // The last component stays unused, because Apply keeps the widget's own alpha.
        key.value = {color.r, color.g, color.b, 0};
    } else if (property == Property::Active || property == Property::Enabled) {
        bool isOn = false;
        isGood = Attributes::Parse(text, isOn);
        key.value.x = isOn;
        // Overrides an ease given in the text, which ParseKey has stored before this call. Apply
        // takes anything but 0 as on, so a linear way from 0 to 1 would switch on right after its
        // start instead of at the key.
        key.ease = Ease::Step;
    } else {
        isGood = Attributes::Parse(text, key.value.x);
    }
    return isGood;
}

/// "seconds: value" or "seconds: value Ease".
bool ParseKey(std::string_view text, Property property, Key& key) {
    const std::vector<std::string_view> halves = Split(text, ":");
    if (halves.size() != 2)
        return false;
    std::string_view value = Trim(halves[1]);
    // Without a space, rfind gives npos, and adding 1 wraps to 0, so the whole value is the last
    // word. In "1.5: 40 Out" the value is "40 Out" and the last word starts at 3: it names an
    // ease, and "40" remains. In "1.5: 40" the last word names none, and the value stays whole.
    const std::size_t lastWord = value.rfind(' ') + 1;
    if (const std::optional<Ease> ease = EnumFromName<Ease>(value.substr(lastWord))) {
        key.ease = *ease;
        value = Trim(value.substr(0, lastWord));
    }
    return Attributes::Parse(Trim(halves[0]), key.time) && ParseValue(value, property, key);
}

/// Empty when any is faulty or out of order.
std::vector<Key> ParseKeys(std::string_view text, Property property) {
    std::vector<Key> keys;
    for (const std::string_view keyText : Split(Trim(text), ";")) {
        if (!ParseKey(keyText, property, keys.emplace_back()))
            return {};
    }
    // Equal times pass, which allows a jump: with 5 and then 9 both at second 1, the value runs
    // towards 5 before that moment and is 9 from it on.
    return std::ranges::is_sorted(keys, {}, &Key::time) ? keys : std::vector<Key>();
}

} // namespace

Node* AnimationTrack::FindTarget(Node& root) const {
    Node* target = node.empty() ? &root : root.Find(node);
    return target && HasProperty(*target, property) ? target : nullptr;
}

void AnimationTrack::Apply(Node& target, float time) const {
    // Asked again at each call, since the node may have lost the component after FindTarget chose
    // it.
    if (!HasProperty(target, property))
        return;
    const auto [from, to, progress] = FindKeySpan(keys, time);
    // The ease is that of the key ahead. From 10 at second 0 to 30 at second 2 with Out, second 1
    // has progress 0.5, an eased share of 0.75 and the value 25. `Back` can give a share above 1,
    // which carries the value past its key.
    const glm::vec4 value = Blended(from.value, to.value, Eased(to.ease, progress));
    switch (property) {
    case Property::Position: return target.SetPosition(Vec3(value));
    case Property::Scale: return target.SetScale(Vec3(value));
    // Turns about z only and keeps the other two angles.
    case Property::Rotation: return target.SetRotation({Vec2(target.Rotation()), value.x});
    case Property::Alpha: return target.Get<Area>()->SetAlpha(value.x);
    case Property::Fill: return target.Get<Sprite>()->SetFillAmount(value.x);
    case Property::Active: return target.SetActive(value.x != 0);
    // Only the node's first component is switched.
    case Property::Enabled: return target.Components().front()->SetEnabled(value.x != 0);
    case Property::Color:
        Widget& widget = *target.Get<Widget>();
        return widget.SetColor({value.x, value.y, value.z, widget.Alpha()});
    }
}

std::shared_ptr<AnimationClip> AnimationClip::Load(AssetSource& source, const std::string& path) {
    std::shared_ptr<AnimationClip> clip;
    const std::optional<Element> root = Element::Read(source, path);
    const auto read = [&](Attributes& attributes) { clip = Read(attributes); };
    // The clip may be set even though reading reported a fault, so the result of ReadData decides
    // whether it is handed out.
    return root && TemplateBuilder::ReadData(*root, read) ? clip : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Read(Attributes& attributes) {
    auto clip = std::make_shared<AnimationClip>();
    if (std::string name; attributes.Read("name", name))
        clip->SetName(std::move(name));
    attributes.ForEachChild("Track", [&](Attributes& track) { clip->ReadTracks(track); });
    attributes.ForEachChild("Event", [&](Attributes& event) { clip->ReadEvent(event); });
    // Read after tracks and events, which have raised the length to the last key or event, so that
    // a written length wins. With the last key at 2, a length of 3 holds the final pose for
    // another second.
    attributes.Read("length", clip->m_Length);
    attributes.Read("loop", clip->m_IsLooping);
    // Animate wraps the time with fmod, which gives no number for a length of 0.
    if (clip->m_IsLooping && clip->m_Length <= 0)
        attributes.Fail("a clip without length cannot loop");
    return clip;
}

void AnimationClip::ReadTracks(Attributes& attributes) {
    std::string node;
    attributes.Read("node", node);
    for (const auto& [name, property] : kProperties) {
        std::string text;
        if (!attributes.Read(name, text))
            continue;
        std::vector<Key> keys = ParseKeys(text, property);
        if (keys.empty()) {
            attributes.Fail(Format("\"{0}\" will not do for the keys of {1}", text, name));
            continue;
        }
        // The keys are in order, so the last one has the greatest time.
        m_Length = std::max(m_Length, keys.back().time);
        m_Tracks.push_back({node, property, std::move(keys)});
    }
}

void AnimationClip::ReadEvent(Attributes& attributes) {
    TimedEvent event;
    attributes.Read("send", event.message);
    if (!attributes.Read("time", event.time) || event.message.empty())
        attributes.Fail("an event needs time and send");
    m_Length = std::max(m_Length, event.time);
    // Inserts behind events of the same time, so the list is sorted however the file is written,
    // and simultaneous events keep their written order.
    m_Events.insert(std::ranges::upper_bound(m_Events, event.time, {}, &TimedEvent::time), event);
}
