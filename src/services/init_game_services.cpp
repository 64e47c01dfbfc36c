/*
 * Starts the vendor's services once and translates the result of that task into one of three
 * events.
 */
#include "services/init_game_services.h"

#include "base/log.h"
#include "sdk/sdk.h"
#include "sdk/vendor_services.h"
#include "services/on_main_thread.h"

namespace {

void Announce(TaskResult result) {
    switch (result) {
    case TaskResult::Completed: return InitGameServices::OnInitCompleted->Raise();
    case TaskResult::Canceled: return InitGameServices::OnInitCanceled->Raise();
    case TaskResult::Faulted: return InitGameServices::OnInitFaulted->Raise();
    }
}

} // namespace

void InitGameServices::Initialization() {
    VendorServices& vendor = *Sdk::Current().vendor;
    // Services that already run are not started again, and this call then raises no event.
    if (vendor.IsInitialized())
        return;
    try {
        // The completion may come from any thread; the wrapper moves `Announce`, and with it the
        // listeners, to the main thread.
        vendor.Initialize(m_Environment, Quillmoor::OnMainThread(Announce));
    } catch (const std::exception& error) {
        Log::Error("The vendor's services did not start: {0}", error.what());
    }
}
