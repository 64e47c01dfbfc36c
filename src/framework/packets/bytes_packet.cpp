#include "framework/packets/bytes_packet.h"

#include "platform/io/http.h"
#include "platform/io/url.h"

namespace Quillmoor {

Routine BytesPacket::Execute(Action done) {
    const HttpTransfer transfer = HttpClient::Current().Start(BuildRequest());
    for (bool isDone = false; !isDone;) {
        co_await NextFrame();
        isDone = transfer.IsDone();
        InvokeProgress(transfer.Progress());
    }

    const HttpResponse& response = transfer.Response();
    RunOnce(m_Result, response.error, response.error.empty() ? response.body : "");
    RunOnce(done);
}

void BytesPacket::DisposePacket() {
    BasedPacket::DisposePacket();
    m_Result = nullptr;
    m_Form.reset();
}

void BytesPacket::AddParameter(std::string_view key, std::string_view value) {
    std::string& fields = Form().encodedFields;
    fields += (fields.empty() ? "" : "&") + PercentEncode(key) + '=' + PercentEncode(value);
}

void BytesPacket::AddHeader(std::string key, std::string value) {
    Form().headers.emplace_back(std::move(key), std::move(value));
}

HttpRequest BytesPacket::BuildRequest() const {
    HttpRequest request = NewRequest();
    if (m_Form) {
        request.method = "POST";
        request.headers = m_Form->headers;
        request.body = m_Form->encodedFields;
    } else if (!m_Body.empty()) {
        request.method = "POST";
        request.headers = {{"Content-Type", "application/json"}};
        request.body = m_Body;
    }
    return request;
}

} // namespace Quillmoor
