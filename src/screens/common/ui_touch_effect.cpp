/*
 * Gives itself back to the pool in the first update that finds its particles no longer playing, so
 * no caller need dispose of it.
 */
#include "screens/common/ui_touch_effect.h"

#include "framework/pools/pool_manager.h"
#include "platform/animation/particle_system.h"
#include "platform/scene/register.h"

REGISTER_COMPONENT(UITouchEffect);

void UITouchEffect::DisposeObject() {
    Quillmoor::PoolManager::Instance().Push<UITouchEffect>(this);
}

void UITouchEffect::Update(float) {
    if (!m_Particle->IsPlaying())
        DisposeObject();
}
