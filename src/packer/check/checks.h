#pragma once

#include "packer/check/catalogue.h"

/// The search for faults that no single source shows. Each names the file, and the record or line in it.
namespace Packer {

using Faults = std::vector<Fault>;

/// All of the checks below.
[[nodiscard]] Faults CheckReferences(const SourceTree& content, const SourceTree& resources);

/// What the rows of tables and scripts name exists.
void CheckRows(const Catalogue& catalogue, Faults& faults);
/// Every language of a text has the same placeholders.
void CheckPlaceholders(const Catalogue& catalogue, Faults& faults);
/// A script's records follow one another, and hold the buttons of its choices.
void CheckScripts(const Catalogue& catalogue, Faults& faults);
/// The story has no dead end, and every ending can be reached.
void CheckEndings(const Catalogue& catalogue, Faults& faults);
/// A skeleton's atlas and sprites exist.
void CheckSkeletons(const SourceTree& content, const Catalogue& catalogue, Faults& faults);
/// The art, texts and includes of the templates exist, also those that are handed over as parameters.
void CheckTemplates(const SourceTree& resources, const Catalogue& catalogue, Faults& faults);

} // namespace Packer
