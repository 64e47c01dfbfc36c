#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// A JSON node that keeps its keys in order. The functions here never throw and need only this light header; a source
/// file that builds or edits nodes by itself also includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Empty when the text is no JSON or is nested absurdly deep.
[[nodiscard]] std::shared_ptr<Json> ParseJson(std::string_view text);
[[nodiscard]] std::shared_ptr<Json> NewJsonObject();
/// Compact text. Broken UTF-8 is replaced.
[[nodiscard]] std::string ToJsonText(const Json& node);

[[nodiscard]] bool IsJsonObject(const Json& node);
[[nodiscard]] bool IsJsonArray(const Json& node);

/// Empty when `node` is no object or lacks the key. A member that is JSON null is found.
[[nodiscard]] const Json* FindMember(const Json& node, std::string_view key);
/// Removes the member and hands it over.
std::shared_ptr<Json> TakeMember(Json& node, std::string_view key);
/// Visits the members of an object, or the elements of an array with empty keys, in order.
void ForEachChild(const Json& node, const std::function<void(const std::string& key, const Json& child)>& visit);

/// Each answers false and leaves `value` alone when the node is of another type or out of range.
/// Integers are also taken from decimal text.
bool ReadJson(const Json& node, bool& value);
bool ReadJson(const Json& node, int& value);
bool ReadJson(const Json& node, std::int64_t& value);
bool ReadJson(const Json& node, float& value);
bool ReadJson(const Json& node, double& value);
bool ReadJson(const Json& node, std::string& value);

void WriteJson(Json& node, bool value);
void WriteJson(Json& node, int value);
void WriteJson(Json& node, std::int64_t value);
void WriteJson(Json& node, double value);
void WriteJson(Json& node, const std::string& value);
void MakeJsonObject(Json& node);
void MakeJsonArray(Json& node);
/// The member of an object, added as null when it is new.
Json& AddMember(Json& object, std::string_view key);
Json& AddElement(Json& array);
