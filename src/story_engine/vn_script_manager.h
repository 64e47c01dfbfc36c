#pragma once

#include "framework/objects/singleton.h"
#include "story_engine/vn_script_player.h"

namespace Quillmoor {

/// The story player as a scene singleton. T is the game's subclass.
template <class T>
class VNScriptManager : public SingletonSceneObject<T, VNScriptPlayer> {};

} // namespace Quillmoor
