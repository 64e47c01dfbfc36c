#pragma once

#include "packer/bundle_plan.h"
#include "packer/cache.h"
#include "packer/packer.h"

namespace Packer {

/// Brings the output folder up to date from a filled cache: loose files and bundles, then the manifest, and last the
/// bundle list, so that a list never names a bundle that is still to come. Other bundle versions are left alone.
void Publish(const Options& options, const SourceTree& resources, const BundlePlan& plan, const Cache& cache,
             Report& report);

} // namespace Packer
