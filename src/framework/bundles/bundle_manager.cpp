/*
 * Runs a content check as a chain of queued packets: the bundle list, then the manifest it names,
 * then a sorting of the manifest's bundles into m_DownloadPacket and m_LoadPacket. Initialization
 * has to come first, because every address is built on m_URL. A finished download only adds a
 * waiting load, and a finished load puts the open bundle into m_DicBundle, where FindBundle looks.
 * Results reach the caller through m_Result, which a new check replaces after silencing the old
 * one.
 */
#include "framework/bundles/bundle_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "framework/bundles/bundle_manifest.h"
#include "framework/packets/bytes_packet.h"
#include "framework/packets/packet_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/text_extension.h"
#include "platform/io/data_folder.h"
#include "platform/io/url.h"

#include <algorithm>
#include <climits>

namespace Quillmoor {

namespace {

constexpr double kMegabyte = 1 << 20;

std::filesystem::path VersionFolder(int version) {
    return DataFolder::Current().Persistent() / std::to_string(version);
}

} // namespace

// Stops the reports first, then drops what waits. The map is emptied before the bundles are
// unloaded, so it holds no closed bundle at any point.
void BundleManager::DisposeObject() {
    AbandonCheck();
    ResetDownloadPacket();
    ResetLoadPacket();
    for (const auto& [name, bundle] : std::exchange(m_DicBundle, {}))
        bundle->Unload();
    SingletonSceneObject::DisposeObject();
}

// For version 7 the server address ends in "AOS/7/". Otherwise it is the folder in which the
// built-in BundleData.json lies. An empty server URL leaves the earlier settings as they were.
void BundleManager::Initialization(int bundleVersion, bool isServer, const std::string& url) {
    if (isServer && url.empty()) {
        Log::Error("[ BundleManager]::Initialization ] Empty URL");
        return;
    }
    m_URL = isServer ? Format("{0}AOS/{1}/", TextExtension::AppendLastSlash(url), bundleVersion)
                     : FileUrl(Resources::Current().Locate("BundleData.json").parent_path()) + '/';
    m_IsServer = isServer;
    m_BundleVersion = bundleVersion;
}

void BundleManager::ReqBundleData(const std::string& fileName, bool onlyNonCacheBundle, ResultCallback callback) {
    // This must precede the next line, because it clears m_Result.
    AbandonCheck();
    m_Result = std::move(callback);
    m_IsOnlyNoneCacheBundle = onlyNonCacheBundle;

    const auto packet = std::make_shared<BytesPacket>(
        Tied([this](const std::string& error, const std::string& text) { ResBundleData(error, text); }));
    SetAddress(*packet, fileName);
    QueueForThisCheck(packet);
}

void BundleManager::ResBundleData(const std::string& error, const std::string& text) {
    // A failed parse replaces the earlier list too, so old sizes do not linger. `error` decides
    // nothing here and only words the warning.
    m_BundleData = BundleJsonData::ParseTo(text).value_or(BundleJsonData{});
    const auto hash = Hash128::Parse(m_BundleData.HASH);
    // ReqManifest joins the name to a folder path, so only a plain file name may go on.
    if (hash && IsPlainFileName(m_BundleData.MANIFEST_NAME))
        return ReqManifest({m_BundleData.MANIFEST_NAME, *hash});

    Log::Warning("No bundle list at {0}: {1}", m_URL, error.empty() ? "it is unreadable or incomplete" : error);
    ReportError(false);
}

void BundleManager::ReqManifest(const BundleKey& manifest) {
    const auto packet = std::make_shared<BundleDownloadPacket>(
        manifest.name, Tied([this](bool, auto&, auto&, Hash128, const auto& bundle) { ResManifest(bundle); }));
    SetAddress(*packet, manifest.name);
    packet->SetHash(manifest.hash);
    // By default Fetch would unload the bundle on arrival, before ResManifest could read it.
    packet->SetBundleAutoRelease(false);

    // Leaves the manifest's address in the version's folder, where GetCachingBundleInfo can read
    // it back. It is written before the fetch, so its presence does not prove that the manifest
    // arrived.
    WriteFile(VersionFolder(m_BundleVersion) / manifest.name, packet->GetPath());
    QueueForThisCheck(packet);
}

void BundleManager::ResManifest(const BundlePacket::Bundle& manifestBundle) {
    const auto bundles = manifestBundle ? ReadBundleManifest(*manifestBundle) : std::nullopt;
    if (!bundles) {
        if (manifestBundle)
            Log::Warning("The manifest at {0} is unreadable", m_URL);
        // A damaged copy would fail every later check.
        BundleCache::Current().ClearAllVersions(m_BundleData.MANIFEST_NAME);
        // Lack of room can only explain a bundle that did not arrive, not one that opened but
        // could not be read.
        return ReportError(!manifestBundle && BundleCache::Current().IsOutOfRoom());
    }
    // The keys are copies, so the manifest bundle is no longer needed.
    manifestBundle->Unload();
    // The list must size every bundle, or the download's progress could not be told.
    for (const BundleKey& bundle : *bundles) {
        if (!m_BundleData.BUNDLE_SIZE.contains(bundle.name)) {
            Log::Warning("The bundle list at {0} gives no size for {1}", m_URL, bundle.name);
            return ReportError(false);
        }
    }

    // Sorting waits until every size is confirmed, so a rejected list adds nothing to the waiting
    // packets.
    for (const BundleKey& bundle : *bundles) {
        // An uncached bundle is downloaded even if a copy of that name is open; ReqBundleDownload
        // closes that copy. A cached one is loaded only if it is not open yet and the caller wants
        // loads at all.
        if (!BundleCache::Current().IsCached(bundle))
            AddDownload(bundle);
        else if (!m_IsOnlyNoneCacheBundle && !m_DicBundle.contains(bundle.name))
            AddLoad(bundle);
    }

    // With five bundles in the manifest, five waiting downloads give NeedToAll and two give
    // NeedToPart. With none, a waiting load gives None.
    if (m_DownloadPacket.empty())
        Report(m_LoadPacket.empty() ? kRESULT_TYPE::AlreadyAllExist : kRESULT_TYPE::None);
    else
        Report(m_DownloadPacket.size() == bundles->size() ? kRESULT_TYPE::NeedToAll : kRESULT_TYPE::NeedToPart);
}

void BundleManager::ReqBundleDownload(const BasedPacket::OnProgressHandler& progress) {
    for (; !m_DownloadPacket.empty(); m_DownloadPacket.pop_back()) {
        // The reference stays good through the body, since pop_back runs only in the loop's step.
        const auto& packet = m_DownloadPacket.back();
        packet->SetProgressCallback(progress);
        // Taking the open copy out of the map makes FindBundle return null for this name until the
        // new bundle has been loaded.
        if (const auto open = m_DicBundle.extract(packet->GetBundleName())) {
            open.mapped()->Unload();
            BundleCache::Current().ClearAllVersions(open.key());
        }
        QueueForThisCheck(packet);
    }
}

// Success does not open the bundle: it joins the waiting loads, and the caller still has to call
// ReqBundleLoad.
void BundleManager::ResBundleDownload(bool isError, const BundleKey& bundle) {
    if (isError) {
        BundleCache::Current().ClearAllVersions(bundle.name);
        return ReportError(BundleCache::Current().IsOutOfRoom());
    }
    AddLoad(bundle);
    Report(kRESULT_TYPE::ProceedToTheNext);
}

void BundleManager::ReqBundleLoad(const BasedPacket::OnProgressHandler& progress) {
    for (; !m_LoadPacket.empty(); m_LoadPacket.pop_back()) {
        const auto& packet = m_LoadPacket.back();
        packet->SetProgressCallback(progress);
        // Loads bypass QueueForThisCheck, so a new check does not dispose them. Their names are
        // kept here instead, to tell whose answers to report.
        m_CheckLoads.insert(packet->GetBundleName());
        PacketManager::Instance().AddPacket(packet);
    }
}

// The bundle is kept even if its check was abandoned meanwhile. After a failure the cached copy is
// dropped, so that a later check can fetch it afresh.
void BundleManager::ResBundleLoad(const std::string& name, const BundlePacket::Bundle& bundle) {
    if (bundle)
        m_DicBundle[name] = bundle;
    else
        BundleCache::Current().ClearAllVersions(name);

    // Takes out one entry per answer. AbandonCheck empties the set, which is what silences older
    // loads.
    if (!m_CheckLoads.extract(name))
        return;
    if (bundle)
        Report(kRESULT_TYPE::ProceedToTheNext);
    else
        ReportError(false);
}

// Affects only downloads that still wait; those already handed to the packet queue run on.
void BundleManager::RemoveDownloadBundle(Enum bundle) {
    const std::string name = ToLower(bundle.name);
    std::erase_if(m_DownloadPacket, [&](const auto& packet) { return packet->GetBundleName() == name; });
}

double BundleManager::GetDownloadSize() const {
    double bytes = 0;
    for (const auto& packet : m_DownloadPacket)
        bytes += static_cast<double>(m_BundleData.SizeOf(packet->GetBundleName()));
    // 1572864 bytes give 1.5, as a megabyte here is 1048576 bytes.
    return bytes / kMegabyte;
}

std::string BundleManager::GetDownloadSizeToString() const {
    return Format("{0:0.00}", GetDownloadSize());
}

// Follows the order of m_DownloadPacket, the reverse of the order in which ReqBundleDownload
// queues. Ask before that call, which empties the list.
std::vector<int> BundleManager::GetDownloadSizes() const {
    std::vector<int> sizes;
    for (const auto& packet : m_DownloadPacket) {
        const std::int64_t size = m_BundleData.SizeOf(packet->GetBundleName());
        sizes.push_back(static_cast<int>(std::clamp<std::int64_t>(size, 0, INT_MAX)));
    }
    return sizes;
}

// The pointer is borrowed from m_DicBundle. Do not hold it across a new download or load of the
// bundle, or past DisposeObject.
AssetSource* BundleManager::FindBundle(const std::string& bundleName) const {
    const auto open = m_DicBundle.find(bundleName);
    return open == m_DicBundle.end() ? nullptr : open->second.get();
}

std::string BundleManager::GetCachingBundleInfo(int version, const std::string& fileName) {
    return ReadFile(VersionFolder(version) / fileName).value_or("");
}

void BundleManager::ClearCache(int version) {
    if (std::error_code ignored; version != 0)
        std::filesystem::remove_all(VersionFolder(version), ignored);
}

void BundleManager::ReadBuiltInText(const std::string& fileName, std::function<void(const std::string&)> callback) {
    ResourceManager::Instance().ReadTextFile(fileName, std::move(callback));
}

void BundleManager::AddDownload(const BundleKey& bundle) {
    // The key is captured by value, because the caller's list is gone when the answer comes. Auto
    // release stays on: the download only fills the cache, and the load packet opens the bundle
    // later.
    const auto& packet = m_DownloadPacket.emplace_back(std::make_shared<BundleDownloadPacket>(
        bundle.name, Tied([this, bundle](bool isError, auto&&...) { ResBundleDownload(isError, bundle); })));
    SetAddress(*packet, bundle.name);
    packet->SetHash(bundle.hash);
}

void BundleManager::AddLoad(const BundleKey& bundle) {
    const auto& packet = m_LoadPacket.emplace_back(std::make_shared<BundleLoadPacket>(
        bundle.name, Tied([this](bool, const std::string& name, const auto& opened) { ResBundleLoad(name, opened); })));
    SetAddress(*packet, bundle.name);
    packet->SetHash(bundle.hash);
    // The bundle has to stay open, since ResBundleLoad stores it for use.
    packet->SetBundleAutoRelease(false);
}

void BundleManager::SetAddress(BasedPacket& packet, const std::string& fileName) const {
    packet.SetPath(m_URL + PercentEncode(fileName, "/"));
    packet.AllowFileUrl(!m_IsServer);
}

void BundleManager::QueueForThisCheck(const std::shared_ptr<BasedPacket>& packet) {
    // Held weakly, so this list does not keep finished packets alive; AbandonCheck skips those
    // that are gone.
    m_CheckPackets.push_back(packet);
    PacketManager::Instance().AddPacket(packet);
}

void BundleManager::AbandonCheck() {
    // Cleared before the packets are disposed, so nothing that happens on the way can reach the
    // old callback.
    m_Result = nullptr;
    m_CheckLoads.clear();
    for (const auto& queued : std::exchange(m_CheckPackets, {})) {
        if (const auto packet = queued.lock())
            packet->DisposePacket();
    }
}

void BundleManager::ReportError(bool isOutOfRoom) {
    // Set before the report, so the callback can already ask IsOutOfRoom.
    m_IsOutOfRoom = isOutOfRoom;
    Report(kRESULT_TYPE::Error);
}

void BundleManager::Report(kRESULT_TYPE result) {
    // An error uses up the callback, so the answers of packets still running after it go unheard.
    // Other results leave it in place, as one check reports many times.
    if (result == kRESULT_TYPE::Error)
        RunOnce(m_Result, result);
    else
        RunIfSet(m_Result, result);
}

} // namespace Quillmoor
