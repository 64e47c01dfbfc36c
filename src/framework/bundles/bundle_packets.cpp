/*
 * Runs bundle requests as routines that poll the cache once a frame through Fetch and then report.
 * The two packets differ on failure: a load reports it and still calls `done`, while a download
 * hands its report to the packet manager and does not call `done`.
 */
#include "framework/bundles/bundle_packets.h"

#include "framework/packets/packet_manager.h"
#include "platform/io/asset_bundle.h"
#include "platform/io/bundle_cache.h"

namespace Quillmoor {

Routine BundlePacket::Execute(OnLoadHandler callback) {
    co_await NextFrame();
    const Bundle bundle = AssetBundle::Open(Resources::Current().Locate(m_BundleName));
    RunOnce(callback, !bundle, m_BundleName, bundle);
}

Routine BundlePacket::Fetch(Bundle& bundle) {
    const BundleKey key{m_BundleName, m_Hash};
    const BundleRequest request = BundleCache::Current().Request(key, NewRequest(), m_CRC);
    for (bool isDone = false; !isDone;) {
        co_await NextFrame();
        // Read before the progress, so the round that ends the loop still reports its last value.
        isDone = request.IsDone();
        InvokeProgress(request.Progress());
    }

    bundle = request.Open();
    // The pointer stays set after the unload, so callers can still tell success from failure.
    if (bundle && m_IsAutoRelease)
        bundle->Unload();
}

Routine BundleDownloadPacket::Execute(Action done) {
    Bundle bundle;
    if (!m_IsDisposed)
        co_await Fetch(bundle);

    // A disposed packet counts as finished whatever was fetched: its handler is already empty, and
    // `done` still runs.
    if (bundle || m_IsDisposed) {
        RunOnce(m_Result, false, GetBundleName(), GetPath(), GetHash(), bundle);
        RunOnce(done);
    } else {
        PacketManager::Instance().ResDownloadError(
            [this] { RunOnce(m_Result, true, GetBundleName(), "", Hash128{}, nullptr); });
    }
}

void BundleDownloadPacket::DisposePacket() {
    BundlePacket::DisposePacket();
    m_Result = nullptr;
    m_IsDisposed = true;
}

Routine BundleLoadPacket::Execute(Action done) {
    Bundle bundle;
    co_await Fetch(bundle);

    // The result goes first, so its handler has the bundle before progress reaches 1.
    RunOnce(m_Result, !bundle, GetBundleName(), bundle);
    if (bundle)
        InvokeProgress(1);
    RunOnce(done);
}

void BundleLoadPacket::DisposePacket() {
    BundlePacket::DisposePacket();
    m_Result = nullptr;
}

} // namespace Quillmoor
