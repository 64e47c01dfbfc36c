#pragma once

#include "framework/objects/singleton.h"
#include "sdk/event_parameters.h"

/// The one entry for analytics. Every event goes to the social SDK and to the backend.
class EventManager final : public Quillmoor::SingletonObject<EventManager> {
public:
    enum class kEVENT_NAME {
        CLEAR_EPISODE,
        CLEAR_EPISODE_SELECT_NON,
        CLEAR_EPISODE_SELECT_PAYER,
        PAY_COSTUME_PAYER,
        PAY_COSTUME_NON,
        PAY_SELECT_PAYER,
        PAY_SELECT_NON,
        SHOP_TABLE_LOG_NAME,
        MISSION_CLICK,
        COSTUME_CLICK,
        CHARACTER_CLICK
    };

    /// Decides between the payer and the non-payer form of an event: a payer is one who owns the ad removal.
    [[nodiscard]] bool IsPayer() const;

    /// Waits its turn at the social SDK; the three below go at once.
    void AppEvent(kEVENT_NAME name, const EventParameters& param = {});

    template <class DirectionRow>
    void EpisodeClearAppEvent(const DirectionRow& data) {
        AppEvent(data.DIRECTION_FILE, {}, true);
    }

    template <class DirectionRow>
    void EpisodeSelectAppEvent(const DirectionRow& data) {
        AppEvent(data.DIRECTION_FILE + (IsPayer() ? "_SELECT_PAYER" : "_SELECT_NON"), {}, true);
    }

    template <class ShopRow>
    void PurchaseAppEvent(const ShopRow& data) {
        AppEvent(data.LOG_NAME, {}, true);
    }

private:
    void AppEvent(const std::string& name, const EventParameters& param, bool isImmediate);
};
