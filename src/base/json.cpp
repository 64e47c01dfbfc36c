/*
 * Parses, reads, builds and writes JSON through free functions over nlohmann's node type. Each
 * `ReadJson` overload sets its value only when the node fits the type, and returns whether it did.
 * Building works from a parent: `AddMember` and `AddElement` return the new place, which
 * `WriteJson` or a `MakeJson` function then fills.
 */
#include "base/json.h"

#include "base/text.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

constexpr int kMostNesting = 64;
/// Up to here a double holds every integer.
constexpr double kLargestExactInteger = 0x1p53;

/// Copying and writing a node recurse, so depth is limited before one is built.
bool IsNestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Brackets inside strings do not count, and a backslash there skips the next character, so
        // an escaped quote does not end the string. The 64th open bracket passes, the 65th is
        // refused.
        if (c == '"')
            inString = !inString;
        else if (inString)
            at += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth > kMostNesting)
            return true;
    }
    return false;
}

// Takes 5, 5.0 and the text "5", but not 5.5.
std::optional<std::int64_t> AsInteger(const Json& node) {
    if (node.is_string())
        return ParseInt64(node.get_ref<const std::string&>());
    // nlohmann counts unsigned numbers as integers too, so one above the signed range must be
    // stopped here, before the conversion below would wrap it.
    if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>()))
        return std::nullopt;
    if (node.is_number_integer())
        return node.get<std::int64_t>();
    if (node.is_number_float()) {
        const double real = node.get<double>();
        if (std::abs(real) <= kLargestExactInteger && real == std::trunc(real))
            return static_cast<std::int64_t>(real);
    }
    return std::nullopt;
}

template <class Integer>
bool ReadInteger(const Json& node, Integer& value) {
    const auto number = AsInteger(node);
    // 3000000000 fits 64 bits but not an `int`, so it is refused there and `value` stays
    // untouched.
    if (!number || !std::in_range<Integer>(*number))
        return false;
    value = static_cast<Integer>(*number);
    return true;
}

template <class Real>
bool ReadReal(const Json& node, Real& value) {
    // Refuses 1e39 for a `float` instead of storing infinity. Unlike integers, reals are not read
    // from text.
    if (!node.is_number() || std::abs(node.get<double>()) > std::numeric_limits<Real>::max())
        return false;
    value = node.get<Real>();
    return true;
}

} // namespace

std::shared_ptr<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeep(text))
        return nullptr;
    // With exceptions off, bad input gives a discarded node. The valid text "null" still gives a
    // node, not a null pointer.
    auto node = std::make_shared<Json>(Json::parse(text, nullptr, false));
    return node->is_discarded() ? nullptr : node;
}

std::shared_ptr<Json> NewJsonObject() {
    return std::make_shared<Json>(Json::object());
}

std::string ToJsonText(const Json& node) {
    // Compact output; invalid UTF-8 is replaced, where the default would throw.
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsJsonObject(const Json& node) {
    return node.is_object();
}

bool IsJsonArray(const Json& node) {
    return node.is_array();
}

// The result points into `node`, so it lasts only while that member does.
const Json* FindMember(const Json& node, std::string_view key) {
    if (node.is_object()) {
        for (const auto& [name, member] : node.get_ref<const Json::object_t&>()) {
            if (name == key)
                return &member;
        }
    }
    return nullptr;
}

std::shared_ptr<Json> TakeMember(Json& node, std::string_view key) {
    const auto found = node.find(std::string(key));
    if (found == node.end())
        return nullptr;
    // Moved out first, because erasing destroys the element and invalidates the iterator.
    auto member = std::make_shared<Json>(std::move(*found));
    node.erase(found);
    return member;
}

// Array elements come with an empty name. A node that is neither object nor array has no visits.
void ForEachChild(const Json& node, const std::function<void(const std::string&, const Json&)>& visit) {
    if (node.is_object()) {
        for (const auto& [name, member] : node.get_ref<const Json::object_t&>())
            visit(name, member);
    } else if (node.is_array()) {
        for (const Json& element : node)
            visit({}, element);
    }
}

// Strict: neither 1 nor "true" counts as a boolean.
bool ReadJson(const Json& node, bool& value) {
    if (node.is_boolean())
        value = node.get<bool>();
    return node.is_boolean();
}

bool ReadJson(const Json& node, int& value) {
    return ReadInteger(node, value);
}

bool ReadJson(const Json& node, std::int64_t& value) {
    return ReadInteger(node, value);
}

bool ReadJson(const Json& node, float& value) {
    return ReadReal(node, value);
}

bool ReadJson(const Json& node, double& value) {
    return ReadReal(node, value);
}

bool ReadJson(const Json& node, std::string& value) {
    if (node.is_string())
        value = node.get_ref<const std::string&>();
    return node.is_string();
}

void WriteJson(Json& node, bool value) {
    node = value;
}

void WriteJson(Json& node, int value) {
    node = value;
}

void WriteJson(Json& node, std::int64_t value) {
    node = value;
}

void WriteJson(Json& node, double value) {
    node = value;
}

void WriteJson(Json& node, const std::string& value) {
    node = value;
}

void MakeJsonObject(Json& node) {
    node = Json::object();
}

void MakeJsonArray(Json& node) {
    node = Json::array();
}

Json& AddMember(Json& object, std::string_view key) {
    // A key that is already present gives its existing node. A null node becomes an object first.
    return object[std::string(key)];
}

Json& AddElement(Json& array) {
    // Appends a null to be filled in. Adding another element may move the earlier ones, so finish
    // with this reference before the next call.
    return array.emplace_back();
}
