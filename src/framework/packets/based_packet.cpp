#include "framework/packets/based_packet.h"

#include "platform/io/http.h"

namespace Quillmoor {

HttpRequest BasedPacket::NewRequest() const {
    return {.url = m_Path, .allowFileUrl = m_AllowsFileUrl};
}

} // namespace Quillmoor
