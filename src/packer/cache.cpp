/*
 * Makes the missing results of conversions and hands out the bytes of assets. Fill plans the jobs
 * in two lists, runs those without inputs first, and then those that read the first ones' files.
 * An asset with a conversion must have been filled before BytesOf, which reads its file.
 */
#include "packer/cache.h"

#include "packer/io.h"
#include "packer/parallel.h"

#include <set>

namespace Packer {

std::size_t Cache::Fill(const std::vector<const Asset*>& assets, std::vector<Fault>& faults) const {
    struct Job {
        const Conversion* conversion;
        const Asset* asset;
    };
    // Inputs have no inputs of their own, so two rounds do everything.
    std::vector<Job> plain, composed;
    // Keys already planned, so that two assets with an equal conversion give one job. A fault then
    // names the asset that came first.
    std::set<Hash128> planned;
    const auto plan = [&](const Conversion& conversion, const Asset* asset) {
        if (!Holds(conversion) && planned.insert(conversion.Key()).second)
            (conversion.Inputs().empty() ? plain : composed).push_back({&conversion, asset});
    };
    for (const Asset* asset : assets) {
        // Once the result is there its inputs are not needed, so missing ones are not remade.
        if (!asset->conversion || Holds(*asset->conversion))
            continue;
        for (const Conversion::Ptr& input : asset->conversion->Inputs())
            plan(*input, asset);
        plan(*asset->conversion, asset);
    }

    const auto run = [&](const std::vector<Job>& jobs) {
        const std::size_t faultsBefore = faults.size();
        const auto failures = RunInParallel(jobs.size(), [&](std::size_t i) { Make(*jobs[i].conversion); });
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            // An empty text stands for success.
            if (!failures[i].empty())
                faults.push_back({jobs[i].asset->source, Format("making {0}: {1}", jobs[i].asset->path, failures[i])});
        }
        return faults.size() == faultsBefore;
    };
    // The second round reads the first one's files, so it is skipped after any failure there.
    if (run(plain))
        run(composed);
    return planned.size();
}

std::string Cache::BytesOf(const Asset& asset) const {
    return asset.conversion ? MustRead(FileOf(*asset.conversion)) : asset.text;
}

std::filesystem::path Cache::FileOf(const Conversion& conversion) const {
    return m_Folder / conversion.Key().ToText();
}

bool Cache::Holds(const Conversion& conversion) const {
    return std::filesystem::exists(FileOf(conversion));
}

void Cache::Make(const Conversion& conversion) const {
    // Another packer may have got there since the work was planned.
    if (Holds(conversion))
        return;
    std::vector<std::string> inputs;
    for (const Conversion::Ptr& input : conversion.Inputs())
        inputs.push_back(MustRead(FileOf(*input)));
    MustWrite(FileOf(conversion), conversion.Run(inputs));
}

} // namespace Packer
