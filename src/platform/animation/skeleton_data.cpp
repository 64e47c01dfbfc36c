/*
 * Loads a skeleton from JSON and looks up its parts by name. Load parses the file, loads the atlas
 * that it names, and hands the rest to a Reader, which turns names into indices. A name that the
 * Reader cannot resolve does not stop it; the name is noted, and Load returns null once the
 * reading is over. The lookups search the lists from the front.
 */
#include "platform/animation/skeleton_data.h"

#include "base/log.h"
#include "base/record.h"

#include <algorithm>

namespace {

constexpr std::string_view kDefaultSkin = "default";

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found != list.end() ? std::optional<std::size_t>(found - list.begin()) : std::nullopt;
}

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    const auto index = IndexOf(list, name);
    return index ? &list[*index] : nullptr;
}

void ForEachIn(const Json& node, std::string_view member,
               const std::function<void(const std::string& key, const Json& child)>& visit) {
    if (const Json* list = FindMember(node, member))
        ForEachChild(*list, visit);
}

BonePose ReadPose(const Json& node) {
    BonePose pose;
    // A member that the node lacks keeps BonePose's default, so an absent scale is 1, not 0.
    for (const auto& [name, part] : kBonePoseParts)
        pose.*part = MemberOr(node, name, pose.*part);
    return pose;
}

// Each key is a pair of time and value: [0.5, 30] gives time 0.5 and value 30.
template <class Value>
std::vector<SkeletonMotion::Key<Value>> ReadKeys(const Json& list) {
    std::vector<SkeletonMotion::Key<Value>> keys;
    ForEachChild(list, [&](const std::string&, const Json& pair) {
        auto& key = keys.emplace_back();
        bool isFirst = true;
        ForEachChild(pair, [&](const std::string&, const Json& half) {
            std::exchange(isFirst, false) ? ReadJson(half, key.time) : ReadJson(half, key.value);
        });
    });
    // Keys at the same time keep the order of the file.
    std::ranges::stable_sort(keys, {}, &SkeletonMotion::Key<Value>::time);
    return keys;
}

} // namespace

/// Fills the data from its JSON, and notes the first name that refers to nothing.
class SkeletonData::Reader {
public:
    explicit Reader(SkeletonData& data) : m_Data(data) {}

    // The order matters: slots name bones, skins name slots, and animations name both bones and
    // slots, and a name is sought among what has been read so far.
    void Read(const Json& root) {
        ForEachIn(root, "bones", [&](const std::string&, const Json& bone) { ReadBone(bone); });
        ForEachIn(root, "slots", [&](const std::string&, const Json& slot) { ReadSlot(slot); });
        ForEachIn(root, "skins", [&](const std::string& name, const Json& skin) { ReadSkin(name, skin); });
        ForEachIn(root, "animations", [&](const std::string& name, const Json& motion) { ReadMotion(name, motion); });
    }

    [[nodiscard]] const std::optional<std::string>& Missing() const { return m_Missing; }

private:
    void Miss(const std::string& name) { m_Missing = m_Missing.value_or(name); }

    template <class Named>
    std::size_t Require(const std::vector<Named>& list, const std::string& name) {
        const auto index = IndexOf(list, name);
        if (!index)
            Miss(name);
        // Index 0 only lets the reading go on: Miss has been called, so Load will not return this
        // data.
        return index.value_or(0);
    }

    void ReadBone(const Json& node) {
        Bone bone{MemberOr<std::string>(node, "name"), std::nullopt, ReadPose(node)};
        // The bone is not yet in the list, so one that names itself or a later bone as parent
        // counts as missing. SkeletonAnimation::PoseBones relies on this to finish in one pass.
        if (FindMember(node, "parent"))
            bone.parent = Require(m_Data.m_Bones, MemberOr<std::string>(node, "parent"));
        m_Data.m_Bones.push_back(std::move(bone));
    }

    void ReadSlot(const Json& node) {
        // The attachment's name goes unchecked, as the skins are read later; if no skin has it,
        // FindAttachment returns null and the slot shows nothing.
        m_Data.m_Slots.push_back({MemberOr<std::string>(node, "name"),
                                  Require(m_Data.m_Bones, MemberOr<std::string>(node, "bone")),
                                  MemberOr<std::string>(node, "attachment")});
    }

    void ReadSkin(const std::string& name, const Json& node) {
        Skin& skin = m_Data.m_Skins.emplace_back(Skin{name, {}});
        ForEachChild(node, [&](const std::string& slotName, const Json& attachments) {
            const std::size_t slot = Require(m_Data.m_Slots, slotName);
            ForEachChild(attachments, [&](const std::string& attachmentName, const Json& attachment) {
                skin.slots[slot][attachmentName] = ReadAttachment(attachment);
            });
        });
    }

    Attachment ReadAttachment(const Json& node) {
        Attachment attachment{.placement = ReadPose(node).ToAffine(), .polygon = {}};
        const auto numbers = MemberOr<std::vector<float>>(node, "polygon");
        // Two numbers make a corner, and an odd one at the end is dropped: five numbers give two
        // corners.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            attachment.polygon.emplace_back(numbers[i], numbers[i + 1]);
        const auto sprite = MemberOr<std::string>(node, "sprite");
        attachment.sprite = m_Data.m_Atlas->Find(sprite);
        // A bounding box needs no sprite, so a sprite that is not found counts as missing only
        // without a polygon.
        if (!attachment.sprite && attachment.polygon.empty())
            Miss(sprite);
        return attachment;
    }

    void ReadMotion(const std::string& name, const Json& node) {
        SkeletonMotion motion{name, MemberOr<float>(node, "duration"), {}, {}};
        ForEachIn(node, "bones", [&](const std::string& bone, const Json& curves) {
            for (const auto& [partName, part] : kBonePoseParts) {
                if (const Json* keys = FindMember(curves, partName))
                    motion.curves.push_back({Require(m_Data.m_Bones, bone), part, ReadKeys<float>(*keys)});
            }
        });
        ForEachIn(node, "slots", [&](const std::string& slot, const Json& keys) {
            motion.switches.push_back({Require(m_Data.m_Slots, slot), ReadKeys<std::string>(keys)});
        });
        // Empty timelines are removed because SkeletonAnimation::PoseSlots reads the first key
        // without checking that there is one.
        constexpr auto hasNoKeys = [](const auto& timeline) { return timeline.keys.empty(); };
        std::erase_if(motion.curves, hasNoKeys);
        std::erase_if(motion.switches, hasNoKeys);
        m_Data.m_Animations.push_back(std::move(motion));
    }

    SkeletonData& m_Data;
    std::optional<std::string> m_Missing;
};

const Attachment* Skin::Find(std::size_t slot, std::string_view attachment) const {
    const auto attachments = slots.find(slot);
    if (attachments == slots.end())
        return nullptr;
    const auto found = attachments->second.find(attachment);
    return found != attachments->second.end() ? &found->second : nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(AssetSource& source, const std::string& path) {
    auto data = std::make_shared<SkeletonData>();
    const std::shared_ptr<Json> root = ParseJson(source.Read(path).value_or(""));
    if (root && FindMember(*root, "atlas")) {
        // The atlas is named relative to the skeleton's folder: atlas.asset in heroes/knight.asset
        // becomes heroes/atlas.asset.
        const auto atlas = std::filesystem::path(path).replace_filename(MemberOr<std::string>(*root, "atlas"));
        data->m_Atlas = source.Load<Atlas>(atlas.string());
    }
    // A null root also leaves the atlas unset, so beyond this check root can be dereferenced and
    // the Reader can use m_Atlas.
    if (!data->m_Atlas) {
        Log::Error("The skeleton {0} is damaged or has no atlas", path);
        return nullptr;
    }
    Reader reader(*data);
    reader.Read(*root);
    if (!reader.Missing())
        return data;
    Log::Error("The skeleton {0} names \"{1}\", which it lacks", path, *reader.Missing());
    return nullptr;
}

std::optional<std::size_t> SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(m_Bones, name);
}

std::optional<std::size_t> SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(m_Slots, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(m_Skins, name);
}

const SkeletonMotion* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(m_Animations, name);
}

const Attachment* SkeletonData::FindAttachment(const Skin* skin, std::size_t slot, std::string_view name) const {
    // Either may be null: no skin is worn, or the skeleton has no default one. The worn skin's own
    // version of a name wins.
    for (const Skin* candidate : {skin, FindSkin(kDefaultSkin)}) {
        if (const Attachment* found = candidate ? candidate->Find(slot, name) : nullptr)
            return found;
    }
    return nullptr;
}
