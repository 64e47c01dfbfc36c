#include "server/functions/functions.h"

namespace GameServer {

/// The one thing that a client may write by itself: the removal of dated mail, which it judges on its own wall clock.
void OnUpdateUserData(Call& call) {
    for (const auto& [id, ignored] : call.Get<Stamps>("MAIL")) {
        const Mail* mail = call.player.MAIL.Find(id);
        Require(!mail || mail->EDDT != 0 || mail->STDT != 0, Error::ConditionNotMet);
        call.player.MAIL.erase(id);
    }
}

} // namespace GameServer
