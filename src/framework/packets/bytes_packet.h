#pragma once

#include "framework/packets/based_packet.h"

#include <optional>

namespace Quillmoor {

/// Fetches one address into memory: a GET, or a POST once it has a form or a body.
class BytesPacket final : public BasedPacket {
public:
    /// Called once. The error is empty on success, the data on failure.
    using OnResultHandler = std::function<void(const std::string& error, const std::string& data)>;

    explicit BytesPacket(OnResultHandler result) : m_Result(std::move(result)) {}

    Routine Execute(Action done) override;
    void DisposePacket() override;

    /// Either of these two makes a form, which is sent in place of a body.
    void AddParameter(std::string_view key, std::string_view value);
    void AddHeader(std::string key, std::string value);
    void AddBody(std::string json) { m_Body = std::move(json); }

private:
    struct FormData {
        std::string encodedFields;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    FormData& Form() { return m_Form ? *m_Form : m_Form.emplace(FormData{}); }
    [[nodiscard]] HttpRequest BuildRequest() const;

    OnResultHandler m_Result;
    std::optional<FormData> m_Form;
    std::string m_Body;
};

/// Texts are UTF-8 bytes, so one packet serves both.
using TextPacket = BytesPacket;

} // namespace Quillmoor
