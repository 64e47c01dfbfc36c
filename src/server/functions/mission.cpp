/*
 * Runs the one mission a player has at a time. Its EDDT carries the state: zero while the mission
 * waits to be started, otherwise the moment from which it can be finished. Start sets it, Shorten
 * pulls it forward, and Finish pays out, zeroes it and draws the next mission. Change draws
 * another mission only while it is zero.
 */
#include "server/functions/functions.h"
#include "server/rules/holdings.h"
#include "server/rules/upkeep.h"

namespace GameServer {

namespace {

/// A player may name a mission only while the table lacks the one on record.
void Adopt(Call& call, int index) {
    Mission& mission = call.player.MISSION;
    Require(index == mission.INDEX || !call.tables.MISSION.Find(mission.INDEX), Error::OutOfOrder);
    mission.INDEX = index;
}

void Start(Call& call) {
    Adopt(call, call.tables.MISSION.At(call.Get("INDEX")).INDEX);
    Mission& mission = call.player.MISSION;
    // A second start must not set a new end, so the timer keeps running from the first.
    if (mission.EDDT != 0)
        return call.RepeatOrRefuse(Error::OutOfOrder);
    mission.EDDT = call.now + call.tables.Duration(Value::MissionTime);
}

void Change(Call& call) {
    Mission& mission = call.player.MISSION;
    const bool isVideo = call.HasWatchedVideo();
    Require(mission.EDDT == 0, Error::OutOfOrder);
    if (isVideo) {
        // AD_EDDT holds the time of the video here, and the wait is added when it is checked.
        // Shorten stores the end of its wait instead.
        Require(call.HasCome(mission.AD_EDDT + call.tables.Duration(Value::MissionChangeVideoDelay)), Error::TooEarly);
        mission.AD_EDDT = call.now;
    } else {
        Spend(call, kGems, call.tables.Get(Value::MissionChangePrice));
    }
    // Finish takes this flag as the sign of a possible repeat, which no longer fits once the
    // mission has been changed.
    call.ledger.HAS_FINISHED_MISSION = false;
    DrawMission(call);
}

void Shorten(Call& call) {
    Mission& mission = call.player.MISSION;
    const bool isVideo = call.HasWatchedVideo();
    Require(mission.EDDT > call.now, Error::OutOfOrder);
    if (isVideo) {
        const Time delay = call.tables.Duration(Value::MissionCutVideoDelay);
        Require(delay >= 0, Error::NotOnOffer);
        Require(call.HasCome(mission.AD_EDDT), Error::TooEarly);
        mission.AD_EDDT = call.now + delay;
    } else {
        Spend(call, kGems, call.tables.Get(Value::MissionCutPrice));
    }
    // The cut may exceed what is left: with 100 to go, a cut of 300 puts the end 200 in the past.
    mission.EDDT -= call.tables.Duration(isVideo ? Value::MissionCutForVideo : Value::MissionCutForGems);
}

void Finish(Call& call) {
    Mission& mission = call.player.MISSION;
    if (mission.EDDT == 0) {
        Require(call.ledger.HAS_FINISHED_MISSION, Error::OutOfOrder);
        return call.RepeatOrRefuse(Error::OutOfOrder);
    }
    Require(call.HasCome(mission.EDDT), Error::TooEarly);
    GrantOneOf(call, call.tables.MISSION.At(mission.INDEX).REWARD);
    mission.EDDT = 0;
    call.ledger.HAS_FINISHED_MISSION = true;
    DrawMission(call);
}

void ReplaceWithdrawn(Call& call) {
    Adopt(call, call.tables.MISSION.At(call.Get("INDEX")).INDEX);
}

} // namespace

void MissionFunction(Call& call) {
    RunOperation(call, {{1, Start}, {2, Change}, {3, Shorten}, {4, Finish}, {5, ReplaceWithdrawn}});
}

} // namespace GameServer
