/*
 * Derives a conversion's key from its method, its recipe and the keys of its inputs, in their
 * order, without running it.
 */
#include "packer/asset.h"

namespace Packer {

Conversion::Conversion(std::string_view method, std::string recipe, Function function, std::vector<Ptr> inputs)
    : m_Recipe(std::move(recipe)), m_Inputs(std::move(inputs)), m_Function(std::move(function)) {
    Hasher hasher;
    hasher.Add(method);
    hasher.Add(m_Recipe);
    for (const Ptr& input : m_Inputs)
        hasher.Add(input->Key().ToText());
    m_Key = hasher.Result();
}

} // namespace Packer
