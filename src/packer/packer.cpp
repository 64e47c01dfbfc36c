/*
 * Runs the whole pack in stages: read both source trees, plan the bundles, check, convert into the
 * cache, publish. Each stage adds its faults to the report, and the next starts only without
 * errors, so the output is untouched until `Publish`.
 */
#include "packer/packer.h"

#include "packer/check/checks.h"
#include "packer/publish.h"

namespace Packer {
namespace {

constexpr const char* kSettingName = "AssetBundleSetting.json";

void Append(std::vector<Fault>& faults, const std::vector<Fault>& more) {
    faults.insert(faults.end(), more.begin(), more.end());
}

void PackInto(Report& report, const Options& options) {
    // This overload answers false for an output folder that does not exist yet, so a first run
    // passes.
    if (std::error_code missing; std::filesystem::equivalent(options.source, options.output, missing))
        throw Failure("the output would overwrite the sources");

    const SourceTree content = ReadSourceTree(options.source / "content");
    const SourceTree resources = ReadSourceTree(options.source / "resources");
    Append(report.errors, content.broken);
    Append(report.errors, resources.broken);
    const auto setting = resources.assets.find(kSettingName);
    // Whenever `setting` is `end()`, at least one error is now on the list, so the return below
    // protects the use of `setting->second`.
    if (report.errors.empty() && setting == resources.assets.end())
        report.errors.push_back({options.source / "resources" / kSettingName, "is missing"});
    if (!report.errors.empty())
        return;

    const BundlePlan plan = PlanBundles(setting->second, content, report.errors);
    // A lenient run sends these faults to the warnings, so they do not trip the check below.
    std::vector<Fault>& unfinished = options.lenient ? report.warnings : report.errors;
    Append(unfinished, content.repeatedRows);
    Append(unfinished, resources.repeatedRows);
    Append(unfinished, CheckReferences(content, resources));
    if (!report.errors.empty())
        return;

    // These point into the two trees, which must stay unchanged while the cache is filled.
    std::vector<const Asset*> assets;
    for (const SourceTree* tree : {&content, &resources}) {
        for (const auto& [path, asset] : tree->assets)
            assets.push_back(&asset);
    }
    const Cache cache(options.cache);
    report.converted = cache.Fill(assets, report.errors);
    if (report.errors.empty())
        Publish(options, resources, plan, cache, report);
}

} // namespace

Report Pack(const Options& options) {
    Report report;
    try {
        PackInto(report, options);
    } catch (const std::exception& failure) {
        report.errors.push_back({options.output, failure.what()});
    }
    return report;
}

} // namespace Packer
