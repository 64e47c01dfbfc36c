#include "server/functions/functions.h"
#include "server/rules/holdings.h"

#include <span>

namespace GameServer {

namespace {

bool IsForEveryMail(const Call& call) {
    return !FindMember(call.request, "MAIL_ID");
}

/// The mail that the request names, or all when it names none. One that has been deleted is passed over.
std::vector<Mail*> Addressed(Call& call) {
    std::vector<Mail*> mails;
    if (IsForEveryMail(call)) {
        for (auto& [id, mail] : call.player.MAIL)
            mails.push_back(&mail);
        return mails;
    }
    const auto id = call.Get<std::int64_t>("MAIL_ID");
    Require(id > 0 && id <= call.ledger.LAST_MAIL_ID, Error::UnknownIndex);
    if (call.player.MAIL.contains(id))
        mails.push_back(&call.player.MAIL[id]);
    return mails;
}

bool HoldsRewards(const Mail& mail) {
    return mail.OBTAIN_DT == 0 && !mail.REWARD.empty();
}

void MarkOpened(const Call& call, Mail& mail) {
    if (mail.OPEN_DT == 0)
        mail.OPEN_DT = call.now;
}

/// The client reports a mail's picks summed by item. This finds the options of its select boxes that add up to them.
class Picks {
public:
    explicit Picks(const Keyed<ItemQty>& reported) {
        for (const auto& [position, pick] : reported) {
            Require(pick.QTY > 0, Error::BadValue);
            m_Unexplained[pick.ITEM_CODE] += pick.QTY;
        }
    }

    /// Refuses the request when no way of choosing gives the picks.
    std::vector<Reward> Explain(std::span<const SelectBoxRow* const> boxes) {
        Require(Choose(boxes, 0, 0), Error::BadValue);
        return m_Chosen;
    }

private:
    /// `count` options of the first box are chosen, all before `from`.
    bool Choose(std::span<const SelectBoxRow* const> boxes, std::size_t from, int count) {
        if (boxes.empty())
            return std::ranges::all_of(m_Unexplained, [](const auto& entry) { return entry.second == 0; });
        const SelectBoxRow& box = *boxes.front();
        if (count >= box.SELECT_QTY)
            return Choose(boxes.subspan(1), 0, 0);

        for (std::size_t position = from; position < box.REWARD_LIST.size(); ++position) {
            const Reward& option = box.REWARD_LIST[position];
            std::int64_t& left = m_Unexplained[option.ITEM_CODE];
            if (left < option.QTY)
                continue;
            left -= option.QTY;
            m_Chosen.push_back(option);
            if (Choose(boxes, position + 1, count + 1))
                return true;
            m_Chosen.pop_back();
            left += option.QTY;
        }
        return false;
    }

    std::map<int, std::int64_t> m_Unexplained;
    std::vector<Reward> m_Chosen;
};

void TakeRewards(Call& call, Mail& mail) {
    std::vector<const SelectBoxRow*> boxes;
    for (const ItemQty& entry : mail.REWARD) {
        if (call.tables.KindOf(entry.ITEM_CODE) == ItemRow::Kind::Select)
            boxes.push_back(&call.tables.SELECTITEM.At(entry.ITEM_CODE));
        else
            Grant(call, entry.ITEM_CODE, entry.QTY);
    }

    auto picksByMail = MemberOr<Keyed<Keyed<ItemQty>>>(call.request, "SELECTED_ITEM");
    for (const Reward& pick : Picks(picksByMail[mail.MAIL_ID]).Explain(boxes)) {
        if (pick.TYPE == Reward::Kind::Favor)
            AddFavor(call, pick.ITEM_CODE, pick.QTY);
        else
            Grant(call, pick.ITEM_CODE, pick.QTY);
    }
    MarkOpened(call, mail);
    mail.OBTAIN_DT = call.now;
}

void Open(Call& call) {
    for (Mail* mail : Addressed(call))
        MarkOpened(call, *mail);
}

void Obtain(Call& call) {
    call.isRepeat = true;
    for (Mail* mail : Addressed(call)) {
        if (!HoldsRewards(*mail))
            continue;
        if (!IsWithin(mail->STDT, call.localNow, mail->EDDT)) {
            Require(IsForEveryMail(call), Error::NotOnOffer);
            continue;
        }
        TakeRewards(call, *mail);
        call.isRepeat = false;
    }
}

/// Rewards are never thrown away, and a sweep of the whole box spares what is unread.
void Delete(Call& call) {
    for (const Mail* mail : Addressed(call)) {
        if (IsForEveryMail(call) && (HoldsRewards(*mail) || mail->OPEN_DT == 0))
            continue;
        Require(!HoldsRewards(*mail), Error::OutOfOrder);
        const std::int64_t id = mail->MAIL_ID;
        call.player.MAIL.erase(id);
    }
}

} // namespace

void MailFunction(Call& call) {
    RunOperation(call, {{1, Open}, {2, Obtain}, {3, Delete}});
}

} // namespace GameServer
