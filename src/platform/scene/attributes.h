#pragma once

#include "base/enum_name.h"
#include "base/text.h"
#include "platform/io/assets.h"
#include "platform/scene/component_type.h"
#include "platform/scene/node.h"

struct Element;
class TemplateBuilder;

/// One element of a template, as a component reads its settings from it. Whatever no one reads is an error.
class Attributes {
public:
    Attributes(const Element& element, Node& node, TemplateBuilder& builder);

    /// Reads the attribute, if it is there, and answers whether it was. It may be a number, a flag, a text, an
    /// enumeration member, a vector ("10 -20"), a colour ("#f2b44c", "#00000080"), a built-in asset's path, a handler's
    /// name, or, for a `Ref`, the name of this node or of one below it.
    /// A described record is a child element called `name`, with its fields as attributes.
    template <class T>
    bool Read(std::string_view name, T& value) {
        if constexpr (Described<T>) {
            return ForEachChild(name, [&](Attributes& child) { child.ReadFields(value); });
        } else {
            const std::string* text = Take(name);
            if (text && !Parse(*text, value))
                FailOnValue(name, *text);
            return text != nullptr;
        }
    }

    /// A list is one attribute of words, or one child element called `name` for each entry: a record, or `value="…"`.
    template <class T>
    bool Read(std::string_view name, std::vector<T>& list) {
        std::vector<T> read;
        if constexpr (Described<T>) {
            ForEachChild(name, [&](Attributes& child) { child.ReadFields(read.emplace_back()); });
        } else {
            for (const std::string_view word : TakeWords(name)) {
                if (!Parse(word, read.emplace_back()))
                    FailOnValue(name, word);
            }
            ForEachChild(name, [&](Attributes& child) { child.Read("value", read.emplace_back()); });
        }
        if (read.empty())
            return false;
        list = std::move(read);
        return true;
    }

    template <Described T>
    void ReadFields(T& record) {
        ForEachField<T>([&](const char* name, auto field) { Read(name, record.*field); });
    }

    [[nodiscard]] bool Has(std::string_view name) const;
    /// Visits the child elements with that tag, which are then data and no nodes. False when there is none.
    bool ForEachChild(std::string_view tag, const std::function<void(Attributes&)>& visit);
    /// Logs the problem with the file and line, and fails the instantiation.
    void Fail(std::string_view problem);

    template <class T>
    [[nodiscard]] static T* NodeAs(Node& node) {
        if constexpr (std::same_as<T, Node>)
            return &node;
        else
            return node.Get<T>();
    }

    /// For values inside a longer text. Each answers whether the text will do.
    static bool Parse(std::string_view text, bool& value);
    static bool Parse(std::string_view text, int& value);
    static bool Parse(std::string_view text, float& value);
    static bool Parse(std::string_view text, std::string& value);
    /// One number stands for both.
    static bool Parse(std::string_view text, Vec2& value);
    /// z may be left out, and then stays.
    static bool Parse(std::string_view text, Vec3& value);
    static bool Parse(std::string_view text, Color& value);

private:
    friend class TemplateBuilder;

    const std::string* Take(std::string_view name);
    std::vector<std::string_view> TakeWords(std::string_view name);
    void FailOnValue(std::string_view name, std::string_view text);
    void FailOnLeftovers();

    bool Parse(std::string_view text, Handler& value);
    bool Parse(std::string_view text, Action& value);

    template <Enumeration E>
    static bool Parse(std::string_view text, E& value) {
        const std::optional<E> member = EnumFromName<E>(text);
        value = member.value_or(value);
        return member.has_value();
    }

    template <class T>
    static bool Parse(std::string_view text, std::shared_ptr<T>& asset) {
        asset = Resources::Current().Load<T>(text);
        return asset != nullptr;
    }

    template <class T>
    bool Parse(std::string_view text, Ref<T>& ref) {
        Node* node = m_Node.Find(text);
        ref = node ? NodeAs<T>(*node) : nullptr;
        return ref;
    }

    const Element& m_Element;
    Node& m_Node;
    TemplateBuilder& m_Builder;
    std::vector<bool> m_AttributeIsTaken, m_ChildIsTaken;
};
