#include "screens/shop/offerwall.h"

#include "data/network/network_manager.h"
#include "services/offerwall_manager.h"

namespace {

/// Tells the server where a reward was earned.
constexpr const char* kSourceName = "Tapjoy";

} // namespace

void OpenOfferwall() {
    Quillmoor::OfferwallManager::Instance().ShowOfferwall([](int reward) {
        if (reward > 0)
            NetworkManager::Instance().ReqOfferwall(kSourceName, reward);
    });
}
