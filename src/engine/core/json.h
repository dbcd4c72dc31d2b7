#pragma once

#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

/// A record names its members once, for reading and writing:
///
///     struct Score {
///         int points = 0;
///         std::optional<std::string> name;
///         void Fields(JsonFields& field) { field("points", points)("player_name", name); }
///     };
///
/// Members that are missing or null keep their defaults, except that null empties an optional or a pointer. Unknown
/// members are ignored. Another type takes part through its own `WriteJson` and `ReadJson` overloads.
namespace engine {

using Json = nlohmann::ordered_json;

/// Its message names the field.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Skips a byte-order mark. Throws on bad syntax and on nesting deeper than 64.
Json ParseJson(std::string_view text);
/// Compact. Bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& json);

/// A value being read, and the way to it for error messages.
struct JsonSource {
    const Json& json;
    const JsonSource* parent = nullptr;
    std::string_view member;  ///< Empty for a list's element.
    std::size_t index = 0;
    bool isStrict = false;  ///< Unknown members are errors: for files written by hand.

    JsonSource Member(std::string_view name, const Json& value) const { return {value, this, name, 0, isStrict}; }
    JsonSource Element(std::size_t position) const { return {json[position], this, {}, position, isStrict}; }
    [[noreturn]] void Fail(std::string_view problem) const;
    void Expect(bool holds, std::string_view problem) const {
        if (!holds) Fail(problem);
    }
};

/// What a record's `Fields` is handed.
class JsonFields {
public:
    explicit JsonFields(Json& target) : _target(&target) {}
    explicit JsonFields(const JsonSource& source) : _source(&source) {}

    template <class T>
    JsonFields& operator()(std::string_view name, T& value) {
        if (!IsReading())
            Put(name, WriteJson(std::as_const(value), *this));
        else if (const Json* member = Find(name))
            ReadMember(_source->Member(name, *member), value);
        return *this;
    }

    /// Must be there when reading.
    template <class T>
    JsonFields& Required(std::string_view name, T& value) {
        if (IsReading()) Check(name, Find(name) && !Find(name)->is_null(), "is missing");
        return (*this)(name, value);
    }

    /// When reading, a value outside `lowest` to `highest` counts as missing: the member keeps its default.
    template <class T>
    JsonFields& Within(std::string_view name, T& value, std::type_identity_t<T> lowest,
                       std::type_identity_t<T> highest) {
        if (!IsReading()) return (*this)(name, value);
        T read = value;
        (*this)(name, read);
        if (read >= lowest && read <= highest) value = read;
        return *this;
    }

    /// When reading, refuses the member of that name unless the rule holds.
    JsonFields& Check(std::string_view name, bool holds, std::string_view problem);
    bool IsReading() const { return _source != nullptr; }
    void RefuseUnknownMembers() const;

private:
    template <class T>
    static void ReadMember(const JsonSource& source, T& value) {
        constexpr bool isNullable = requires { value.reset(); } || std::same_as<T, Json>;
        if (isNullable || !source.json.is_null()) ReadJson(source, value);
    }

    void Put(std::string_view name, Json value);
    const Json* Find(std::string_view name);

    Json* _target = nullptr;
    const JsonSource* _source = nullptr;
    std::vector<std::string_view> _known;
};

template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.Fields(fields); };

// The second parameter of `WriteJson` only makes calls from templates find these overloads.
Json WriteJson(const Json& value, const JsonFields&);
Json WriteJson(const std::string& value, const JsonFields&);
Json WriteJson(float value, const JsonFields&);
Json WriteJson(Color value, const JsonFields&);

void ReadJson(const JsonSource& source, Json& value);
void ReadJson(const JsonSource& source, std::string& value);
void ReadJson(const JsonSource& source, bool& value);
void ReadJson(const JsonSource& source, int& value);
void ReadJson(const JsonSource& source, std::int64_t& value);
void ReadJson(const JsonSource& source, float& value);
void ReadJson(const JsonSource& source, double& value);
void ReadJson(const JsonSource& source, Color& value);

template <class T>
    requires std::integral<T> || std::same_as<T, double> || std::is_enum_v<T>
Json WriteJson(T value, const JsonFields&) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return value;
}

/// Enumerations travel as their numbers.
template <class T>
    requires std::is_enum_v<T>
void ReadJson(const JsonSource& source, T& value) {
    int number = 0;
    ReadJson(source, number);
    value = static_cast<T>(number);
}

template <Record T>
Json WriteJson(const T& record, const JsonFields&) {
    Json json = Json::object();
    JsonFields fields(json);
    const_cast<T&>(record).Fields(fields);
    return json;
}

template <Record T>
void ReadJson(const JsonSource& source, T& record) {
    source.Expect(source.json.is_object(), "must be an object");
    JsonFields fields(source);
    record.Fields(fields);
    if (source.isStrict) fields.RefuseUnknownMembers();
}

template <class T>
Json WriteJson(const std::optional<T>& value, const JsonFields& fields) {
    return value ? WriteJson(*value, fields) : Json();
}

template <class T>
void ReadJson(const JsonSource& source, std::optional<T>& value) {
    value.reset();
    if (!source.json.is_null()) ReadJson(source, *(value = T{}));
}

template <class T>
Json WriteJson(const std::shared_ptr<T>& value, const JsonFields& fields) {
    return value ? WriteJson(*value, fields) : Json();
}

template <class T>
void ReadJson(const JsonSource& source, std::shared_ptr<T>& value) {
    value = source.json.is_null() ? nullptr : std::make_shared<T>();
    if (value) ReadJson(source, *value);
}

template <class T>
Json WriteJson(const std::vector<T>& list, const JsonFields& fields) {
    Json json = Json::array();
    for (const T& element : list) json.push_back(WriteJson(element, fields));
    return json;
}

/// A null element is read as the element's default.
template <class T>
void ReadJson(const JsonSource& source, std::vector<T>& list) {
    source.Expect(source.json.is_array(), "must be a list");
    list = std::vector<T>(source.json.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (source.isStrict || !source.json[i].is_null()) ReadJson(source.Element(i), list[i]);
}

template <class T>
Json WriteJson(const std::map<std::string, T>& map, const JsonFields& fields) {
    Json json = Json::object();
    for (const auto& [key, value] : map) json[key] = WriteJson(value, fields);
    return json;
}

template <class T>
void ReadJson(const JsonSource& source, std::map<std::string, T>& map) {
    source.Expect(source.json.is_object(), "must be an object");
    map.clear();
    for (const auto& [key, value] : source.json.template get_ref<const Json::object_t&>())
        if (T& entry = map[key]; !value.is_null()) ReadJson(source.Member(key, value), entry);
}

template <glm::length_t Size>
Json WriteJson(const glm::vec<Size, float>& vector, const JsonFields& fields) {
    return WriteJson(std::vector<float>(&vector[0], &vector[0] + Size), fields);
}

template <glm::length_t Size>
void ReadJson(const JsonSource& source, glm::vec<Size, float>& vector) {
    source.Expect(source.json.is_array() && source.json.size() == Size,
                  "must be a list of " + std::to_string(Size) + " numbers");
    for (glm::length_t i = 0; i < Size; ++i) ReadJson(source.Element(static_cast<std::size_t>(i)), vector[i]);
}

template <class T>
Json ToJson(const T& value) {
    Json unused;
    return WriteJson(value, JsonFields(unused));
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(JsonSource{json}, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

/// Reads a file that people write by hand. Throws with the file and the field named, also for an unknown member.
template <class T>
T ReadHandWrittenJson(const Path& path) {
    const auto text = ReadFile(path);
    if (!text) throw FileError("Missing file " + path.string());
    try {
        const Json json = ParseJson(*text);
        T value{};
        ReadJson(JsonSource{.json = json, .isStrict = true}, value);
        return value;
    } catch (const JsonError& error) {
        throw JsonError(path.string() + ": " + error.what());
    }
}

/// Reads a file that the program wrote. Nothing when it is missing, or unreadable: it is then set aside.
template <class T>
std::optional<T> LoadJsonFile(const Path& path) {
    try {
        if (const auto text = ReadFile(path)) return FromJsonText<T>(*text);
    } catch (const std::runtime_error& error) {
        SetAside(path, error.what());
    }
    return std::nullopt;
}

}  // namespace engine
