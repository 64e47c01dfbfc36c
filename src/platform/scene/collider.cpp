/*
 * Registers BoxCollider and reads its size and center from the template.
 */
#include "platform/scene/collider.h"

#include "platform/scene/register.h"

REGISTER_ELEMENT(Collider, BoxCollider);

void BoxCollider::Configure(Attributes& attributes) {
    attributes.Read("size", m_Size);
    attributes.Read("center", m_Center);
}
