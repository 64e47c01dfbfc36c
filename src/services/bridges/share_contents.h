#pragma once

#include "framework/objects/singleton.h"

namespace Quillmoor {

/// Offers things to other apps through the system's chooser.
class ShareContents final : public SingletonSceneObject<ShareContents> {
public:
    void Text(const std::string& subject, const std::string& body);
};

} // namespace Quillmoor
