/*
 * Visits to the scripted offerwall must pay out the balance found there, once, and only after the
 * service has confirmed spending it. A visit's list holds the busy and idle signals and then the
 * amount, if there is one.
 */
#include "services/offerwall_manager.h"

#include "services_test.h"

namespace {

using namespace Quillmoor;

class Offerwall : public ServicesTest {
protected:
    Offerwall() {
        Watch(*OfferwallManager::OnConnect);
        manager.initialization("OFFERWALL");
    }

    std::vector<std::string> Visit() {
        manager.ShowOfferwall(Note());
        // Eight frames leave room for the whole chain of request, show, balance and spend.
        return Seen(8);
    }

    OfferwallManager& manager = OfferwallManager::Instance();
};

TEST_F(Offerwall, PaysTheWholeBalanceOnceAlsoAfterARestart) {
    // The fixture has already started the manager. A second start must not make the 35 arrive
    // twice.
    manager.initialization("OFFERWALL");
    script.offerwall.balance = 35;
    EXPECT_THAT(Visit(), ElementsAre("busy", "idle", "35"));
    EXPECT_EQ(script.offerwall.balance, 0);
    EXPECT_EQ(script.offerwall.shows, 1);

    script.offerwall.balance = 5;
    // A balance that is reported outside a visit pays nobody. The 5 stays put until the next visit
    // collects it.
    script.offerwall.GetCurrencyBalance();
    EXPECT_THAT(Seen(), IsEmpty());
    EXPECT_THAT(Visit(), ElementsAre("busy", "idle", "5"));
    EXPECT_THAT(Visit(), ElementsAre("busy", "idle"));
}

TEST_F(Offerwall, PaysNothingUntilTheSpendIsConfirmed) {
    script.offerwall.balance = 35;
    script.offerwall.spendFails = true;
    EXPECT_THAT(Visit(), ElementsAre("busy", "idle"));
    script.offerwall.spendFails = false;
    // The failed spend left the balance alone, so the full 35 is paid now.
    EXPECT_THAT(Visit(), ElementsAre("busy", "idle", "35"));
}

TEST_F(Offerwall, AFailedRequestOnlyEndsTheWait) {
    script.offerwall.balance = 35;
    script.offerwall.requestFails = true;
    EXPECT_THAT(Visit(), ElementsAre("busy", "idle"));
    EXPECT_EQ(script.offerwall.shows, 0);
}

} // namespace
