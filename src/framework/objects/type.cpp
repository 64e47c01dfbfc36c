#include "framework/objects/type.h"

#include "base/text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quillmoor {

std::string FullTypeName(Type type) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    return ReplaceAll(ReplaceAll(spelled ? spelled.get() : type.name(), "*", ""), "::", ".");
}

std::string TypeName(Type type) {
    const std::string full = FullTypeName(type);
    return full.substr(full.rfind('.') + 1);
}

} // namespace Quillmoor
