/*
 * Writes loose files and bundles in parallel through `OutputFolder::Keep`, which calls for the
 * bytes only when a key or a file has changed. The hashes and sizes of the bundles gather in
 * `m_Bundles`, from which the manifest and then the bundle list are made on one thread.
 */
#include "packer/publish.h"

#include "base/json.h"
#include "packer/output_folder.h"
#include "packer/parallel.h"
#include "packer/zip_writer.h"

#include <nlohmann/json.hpp>

namespace Packer {
namespace {

constexpr const char* kVersionsFolder = "content/AOS/";
constexpr const char* kManifestName = "AOS";

class Publisher {
public:
    Publisher(const Options& options, const Cache& cache)
        : m_Output(options.output), m_Cache(cache),
          m_VersionFolder(Format("{0}{1}/", kVersionsFolder, options.version)) {}

    void Run(const SourceTree& resources, const BundlePlan& plan, Report& report) {
        std::vector<std::function<void()>> jobs;
        // `m_Bundles[name]` is created here, before any job runs, so each job only assigns to its
        // own element and the map itself never changes under the threads.
        for (const auto& [name, assets] : plan.bundles)
            jobs.push_back([&, &file = m_Bundles[name]] { file = KeepBundle(name, plan.assetRoot, assets); });
        for (const auto& [path, asset] : resources.assets)
            jobs.push_back([&] { KeepLoose("resources/", asset); });
        // The pointer is captured by value because the loop variable is gone when the job runs.
        for (const Asset* asset : plan.site)
            jobs.push_back([this, asset] { KeepLoose("content/", *asset); });
        // The first failure in job order stops the run before anything is removed or the ledger is
        // saved.
        for (const std::string& failure : RunInParallel(jobs.size(), [&](std::size_t i) { jobs[i](); })) {
            if (!failure.empty())
                throw Failure("{0}", failure);
        }

        // The manifest needs the hash of every bundle, and the list needs the hash of the
        // manifest. Stale files can go only after both are kept, or they would count as stale
        // themselves.
        report.bundleBytes = KeepBundleList(KeepManifest());
        m_Output.RemoveStale([&](const std::string& path) {
            // The closing slash matters: for version 1, "content/AOS/10/x" does not start with
            // "content/AOS/1/" and is spared.
            return path.starts_with(kVersionsFolder) && !path.starts_with(m_VersionFolder);
        });
        m_Output.SaveLedger();
        report.written = m_Output.WrittenCount();
    }

private:
    void KeepLoose(const std::string& folder, const Asset& asset) {
        m_Output.Keep(folder + asset.path, asset.Key(), [&] { return m_Cache.BytesOf(asset); });
    }

    OutputFolder::File KeepBundle(const std::string& name, const std::string& assetRoot,
                                  const std::vector<const Asset*>& assets) {
        // The key covers path, content key and order of the assets, so a renamed asset also makes
        // the bundle anew, while an unchanged bundle is settled without fetching any bytes.
        Hasher key;
        for (const Asset* asset : assets)
            key.Add(assetRoot + asset->path + asset->Key().ToText());
        return m_Output.Keep(m_VersionFolder + name, key.Result(), [&] {
            std::vector<ZipEntry> entries;
            for (const Asset* asset : assets)
                entries.push_back({assetRoot + asset->path, m_Cache.BytesOf(*asset)});
            return MakeZip(entries);
        });
    }

    OutputFolder::File KeepManifest() {
        Json bundles = Json::array();
        for (const auto& [name, file] : m_Bundles)
            bundles.push_back({{"name", name}, {"hash", file.hash}});
        // A local asset is enough, because `Keep` calls `make` before it returns.
        const Asset manifest{.path = "manifest.json", .text = Json{{"bundles", bundles}}.dump()};
        return KeepBundle(kManifestName, "", {&manifest});
    }

    /// Answers the size of all bundles.
    std::int64_t KeepBundleList(const OutputFolder::File& manifest) {
        Json sizes = Json::object();
        std::int64_t total = 0;
        // The manifest's own file is not in `m_Bundles`, so neither the sizes nor the total
        // include it.
        for (const auto& [name, file] : m_Bundles) {
            sizes[name] = file.size;
            total += file.size;
        }
        const Json list{
            {"MANIFEST_NAME", kManifestName}, {"HASH", manifest.hash}, {"TOTAL_SIZE", total}, {"BUNDLE_SIZE", sizes}};
        KeepLoose(m_VersionFolder, {.path = "BundleData.json", .text = list.dump(2)});
        return total;
    }

    OutputFolder m_Output;
    const Cache& m_Cache;
    std::string m_VersionFolder;
    std::map<std::string, OutputFolder::File> m_Bundles;
};

} // namespace

void Publish(const Options& options, const SourceTree& resources, const BundlePlan& plan, const Cache& cache,
             Report& report) {
    Publisher(options, cache).Run(resources, plan, report);
}

} // namespace Packer
