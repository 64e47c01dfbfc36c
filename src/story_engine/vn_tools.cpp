/*
 * Fetches the story's texts and pictures; the current resource path decides whether a text comes
 * from the local or the bundle table.
 */
#include "story_engine/vn_tools.h"

#include "base/log.h"
#include "framework/text/text_manager.h"

namespace Quillmoor {

std::string VNTools::GetText(int code) {
    const TextManager& texts = TextManager::Instance();
    return ResourcePath() == kRESOURCE_PATH::ResourcesFolder ? texts.GetLocalText(code) : texts.GetBundleText(code);
}

std::shared_ptr<Texture> VNTools::LoadPicture(Name bundle, std::string_view path) {
    const std::shared_ptr<Texture> picture = Load<Texture>(bundle, path, ".png");
    // A missing picture is only logged, and the caller receives null.
    if (!picture)
        Log::WriteOnce(Log::Level::Warning, Format("The story's picture {0} is missing", path));
    return picture;
}

} // namespace Quillmoor
