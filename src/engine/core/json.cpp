#include "engine/core/json.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

#include <unordered_map>

namespace engine {
namespace {

constexpr int DeepestNesting = 64;

/// Copying and printing a value recurse, so a deep one must never be built.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"')
            isInString = !isInString;
        else if (isInString)
            i += letter == '\\' ? 1 : 0;
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > DeepestNesting)
            throw JsonError("JSON is nested too deeply");
    }
}

/// Builds the value that the library's parser would, but finds each member's name among those before it through an
/// index: the library looks it up along the object's list, which makes reading an object of n members take n² steps
/// (a megabyte of short names, 23 seconds). A name given twice keeps its first place and its last value, as there.
class ValueBuilder {
public:
    explicit ValueBuilder(std::string_view text) : _text(text) {}
    Json Take() { return std::move(_root); }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(value)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        Container& object = _open.back();
        auto& members = static_cast<Members&>(object.value->get_ref<Json::object_t&>());
        const auto [entry, isNew] = object.index.try_emplace(name, members.size());
        if (isNew) members.emplace_back(std::move(name), nullptr);
        _member = &members[entry->second].second;
        return true;
    }

    /// The library's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        constexpr int NumberOutOfRange = 406;
        if (error.id == NumberOutOfRange) throw JsonError("not valid JSON: a number is out of range");
        const auto line = 1 + std::ranges::count(_text.substr(0, position), '\n');
        throw JsonError(fmt::format("not valid JSON at line {}, byte {}", line, position));
    }

private:
    using Members = Json::object_t::Container;
    struct Container {
        Json* value;
        std::unordered_map<std::string, std::size_t> index;  ///< Of an object's members, by name.
    };

    /// Where a new value goes: the root, the end of the open list, or the member just named.
    Json* Place(Json value) {
        if (_open.empty()) return &(_root = std::move(value));
        Json& parent = *_open.back().value;
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().push_back(std::move(value));
            return &parent.get_ref<Json::array_t&>().back();
        }
        return &(*_member = std::move(value));
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    /// A list or object being filled stays where it is: its parent only grows once it is closed.
    bool Open(Json empty) {
        _open.push_back({Place(std::move(empty)), {}});
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::string_view _text;
    Json _root;
    std::vector<Container> _open;
    Json* _member = nullptr;
};

std::string PathOf(const JsonSource& source) {
    if (!source.parent) return "";
    const std::string above = PathOf(*source.parent);
    if (source.parent->json.is_array()) return fmt::format("{}[{}]", above, source.index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", source.member);
}

}  // namespace

Json ParseJson(std::string_view text) {
    RefuseDeepNesting(text);
    ValueBuilder builder(text);
    Json::sax_parse(text, &builder);
    return builder.Take();
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonSource::Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{} {}", parent ? PathOf(*this) : "the content", problem));
}

JsonFields& JsonFields::Check(std::string_view name, bool holds, std::string_view problem) {
    if (IsReading() && !holds) _source->Member(name, _source->json).Fail(problem);
    return *this;
}

void JsonFields::RefuseUnknownMembers() const {
    for (const auto& [name, value] : _source->json.get_ref<const Json::object_t&>())
        if (std::ranges::find(_known, name) == _known.end()) _source->Member(name, value).Fail("is not a known field");
}

void JsonFields::Put(std::string_view name, Json value) {
    (*_target)[std::string(name)] = std::move(value);
}

const Json* JsonFields::Find(std::string_view name) {
    if (_source->isStrict) _known.push_back(name);
    const auto member = _source->json.find(name);
    return member == _source->json.end() ? nullptr : &*member;
}

Json WriteJson(const Json& value, const JsonFields&) {
    return value;
}
Json WriteJson(const std::string& value, const JsonFields&) {
    return value;
}

Json WriteJson(float value, const JsonFields&) {
    // Through its shortest text, so that 0.1f is written as 0.1.
    return ParseDouble(fmt::format("{}", value)).value_or(value);
}

Json WriteJson(Color value, const JsonFields&) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

void ReadJson(const JsonSource& source, Json& value) {
    value = source.json;
}

void ReadJson(const JsonSource& source, std::string& value) {
    source.Expect(source.json.is_string(), "must be a text");
    value = source.json.get<std::string>();
}

void ReadJson(const JsonSource& source, bool& value) {
    source.Expect(source.json.is_boolean(), "must be true or false");
    value = source.json.get<bool>();
}

void ReadJson(const JsonSource& source, int& value) {
    std::int64_t wide = 0;
    ReadJson(source, wide);
    source.Expect(std::in_range<int>(wide), "is out of range");
    value = static_cast<int>(wide);
}

void ReadJson(const JsonSource& source, std::int64_t& value) {
    const Json& json = source.json;
    source.Expect(json.is_number() && std::trunc(json.get<double>()) == json.get<double>(), "must be a whole number");
    const bool fits = json.is_number_unsigned() ? std::in_range<std::int64_t>(json.get<std::uint64_t>())
                                                : json.is_number_integer() || std::abs(json.get<double>()) < 0x1p63;
    source.Expect(fits, "is out of range");
    value = json.get<std::int64_t>();
}

void ReadJson(const JsonSource& source, float& value) {
    double wide = 0;
    ReadJson(source, wide);
    source.Expect(std::isfinite(static_cast<float>(wide)), "is out of range");
    value = static_cast<float>(wide);
}

void ReadJson(const JsonSource& source, double& value) {
    source.Expect(source.json.is_number(), "must be a number");
    value = source.json.get<double>();
}

void ReadJson(const JsonSource& source, Color& value) {
    const auto color = source.json.is_string() ? Color::Parse(source.json.get<std::string>()) : std::nullopt;
    if (!color) source.Fail("must be a colour such as \"#FFAA00\"");
    value = *color;
}

}  // namespace engine
