#pragma once

#include "base/describe.h"
#include "base/enum_name.h"
#include "base/json.h"

#include <optional>
#include <vector>

// The record mapper: described structs to and from JSON, by field name.

/// Takes the number, whether or not it is a member, or a member's name.
template <Enumeration E>
bool ReadJson(const Json& node, E& value) {
    std::optional<E> read;
    if (int number = 0; ReadJson(node, number))
        read = static_cast<E>(number);
    else if (std::string name; ReadJson(node, name))
        read = EnumFromName<E>(name);
    value = read.value_or(value);
    return read.has_value();
}

template <class T>
bool ReadJson(const Json& node, std::vector<T>& list);

/// Overwrites the fields that the object names, nested records field by field. The others keep their values, and so
/// does a field whose value is of the wrong type.
template <Described T>
bool ReadJson(const Json& node, T& record) {
    ForEachField<T>([&](const char* name, auto field) {
        if (const Json* member = FindMember(node, name))
            ReadJson(*member, record.*field);
    });
    return IsJsonObject(node);
}

/// Replaces the list. Elements of the wrong type are left out.
template <class T>
bool ReadJson(const Json& node, std::vector<T>& list) {
    if (!IsJsonArray(node))
        return false;
    list.clear();
    ForEachChild(node, [&](const std::string&, const Json& element) {
        if (T value{}; ReadJson(element, value))
            list.push_back(std::move(value));
    });
    return true;
}

template <Enumeration E>
void WriteJson(Json& node, E value) {
    WriteJson(node, static_cast<int>(value));
}

template <class T>
void WriteJson(Json& node, const std::vector<T>& list);

template <Described T>
void WriteJson(Json& node, const T& record) {
    MakeJsonObject(node);
    ForEachField<T>([&](const char* name, auto field) { WriteJson(AddMember(node, name), record.*field); });
}

template <class T>
void WriteJson(Json& node, const std::vector<T>& list) {
    MakeJsonArray(node);
    for (const T& value : list)
        WriteJson(AddElement(node), value);
}

/// A new record, list or number: its defaults, overwritten from `node`.
template <class T>
[[nodiscard]] T FromJson(const Json& node) {
    T value{};
    ReadJson(node, value);
    return value;
}

/// The member `key` of an object, or `fallback` when it is missing or of the wrong type.
template <class T>
[[nodiscard]] T MemberOr(const Json& node, std::string_view key, T fallback = {}) {
    if (const Json* member = FindMember(node, key))
        ReadJson(*member, fallback);
    return fallback;
}

/// Empty when the text is no JSON, or JSON of another type than T.
template <class T>
[[nodiscard]] std::optional<T> ParseRecord(std::string_view text) {
    const auto node = ParseJson(text);
    if (T value{}; node && ReadJson(*node, value))
        return value;
    return std::nullopt;
}

template <class T>
[[nodiscard]] std::string RecordToText(const T& record) {
    const auto node = NewJsonObject();
    WriteJson(*node, record);
    return ToJsonText(*node);
}
