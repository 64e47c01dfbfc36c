#include "server/reply.h"

#include <nlohmann/json.hpp>

#include <set>

namespace GameServer {

namespace {

/// These are sent member by member. Anything else that changed is sent whole, so that an entry always carries its
/// identifier and a nested record its zeros.
const std::set<std::string_view> kCollections = {
    "ITEM",  "USED_ITEM", "MAIL",  "CLOTHES",         "SHARE",          "ILLUST", "STORY",
    "CLEAR", "CRITICAL",  "FAVOR", "PURCHASE_SELECT", "PURCHASE_STORY", "GIFT"};

/// A member that is gone comes out as null.
Json Changes(const Json& before, const Json& after) {
    Json changes = Json::object();
    for (const auto& [key, value] : after.items()) {
        const Json* old = FindMember(before, key);
        if (!old || *old != value)
            changes[key] = old && kCollections.contains(key) ? Changes(*old, value) : value;
    }
    for (const auto& [key, value] : before.items()) {
        if (!after.contains(key))
            changes[key] = nullptr;
    }
    return changes;
}

void Overlay(Json& reply, const Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        if (kCollections.contains(key) && value.is_object() && reply[key].is_object())
            Overlay(reply[key], value);
        else
            reply[key] = value;
    }
}

/// What the client has missed. Rewards are shown again only in answer to the request that won them. A fetch answers
/// with the record, so it keeps them for that request, which the client may send again after it.
Json Missed(const Call& call, const std::string& lastReply) {
    Json missed = call.isClientBehind ? Json::parse(lastReply) : Json::object();
    if (!call.isRepeat && !call.isFetch) {
        missed.erase("OBTAIN_ITEM");
        if (missed.contains("STORY"))
            missed["STORY"].erase("SELECT_REWARD");
    }
    return missed;
}

void AddRewards(Json& reply, const Call& call, const Json& items) {
    for (const int code : call.obtained) {
        const std::string key = std::to_string(code);
        reply["OBTAIN_ITEM"][key] = items.at(key);
    }
    if (!reply.contains(Json::json_pointer("/STORY/SELECT_REWARD"))) {
        for (int position = 0; const Reward& reward : call.choiceRewards)
            WriteJson(reply["STORY"]["SELECT_REWARD"][std::to_string(position++)], reward);
    }
}

} // namespace

Json MakeReply(const Call& call, const Json& before, const Json& after, const std::string& lastReply) {
    Json changes = Changes(before, after);
    if (before.at("STORY").at("ROUND") != after.at("STORY").at("ROUND")) {
        for (const char* emptied : {"FAVOR", "GIFT", "CRITICAL"})
            changes["STORY"][emptied] = nullptr;
    }

    Json reply = Missed(call, lastReply);
    Overlay(reply, changes);
    AddRewards(reply, call, after.at("ITEM"));
    return reply;
}

} // namespace GameServer
