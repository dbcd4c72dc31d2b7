#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace publisher {

using engine::JsonFields;

struct RemoteParameters {
    std::vector<std::string> keys;
    std::vector<std::string> values;  ///< The value of `keys[i]` is `values[i]`.

    void Fields(JsonFields& field) { field("keys", keys)("values", values); }
};

/// The remote-configuration text inside the open response.
struct ConfigResponse {
    std::string tag = "NO_TAG";
    RemoteParameters data;

    void Fields(JsonFields& field) { field("tag", tag)("data", data); }
};

/// The process's remote variables: texts by key, read with a default on every use. Main thread only, but for `Read`.
class RemoteConfig {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    /// A configuration text read and laid over the variables that were known when the reading began.
    struct Update {
        std::shared_ptr<const Variables> base;       ///< What it was laid over.
        std::shared_ptr<const Variables> variables;  ///< None when the text could not be read.
        ConfigResponse config;
        std::string error;  ///< Why the text could not be read.
    };

    static RemoteConfig& GetInstance();

    /// The variables as they stand; a change to the store replaces them and never alters these.
    std::shared_ptr<const Variables> Current() const { return _variables; }
    /// Reads a text over `base` as `Init` would add it. Touches nothing else, so any thread may call it.
    static Update Read(std::shared_ptr<const Variables> base, std::string_view jsonText);
    /// Takes what `Read` made, as `Init` would: swapped in whole when nothing changed the variables since its base was
    /// taken, and laid over them otherwise.
    void Apply(Update update);

    /// Adds the variables of a configuration text over those already known. Nothing changes for a text that cannot
    /// be read; pairs of unequal lists are taken as far as both go.
    void Init(std::string_view jsonText);
    /// The same for these pairs, as a configuration text of that tag would hold them.
    void InitValues(const std::vector<std::pair<std::string, std::string>>& values, std::string tag = "NO_TAG");

    /// The raw text, also when it is empty.
    std::string Get(std::string_view key, std::string_view def) const;
    bool GetBool(std::string_view key, bool def) const;
    int GetInt(std::string_view key, int def) const;
    std::int64_t GetLong(std::string_view key, std::int64_t def) const;
    float GetFloat(std::string_view key, float def) const;
    double GetDouble(std::string_view key, double def) const;
    bool Has(std::string_view key) const;

    bool IsFirstOpen() const { return _firstOpen; }
    void SetFirstOpen(bool firstOpen) { _firstOpen = firstOpen; }
    const std::string& GetTag() const { return _userTag; }
    void SetTag(std::string tag) { _userTag = std::move(tag); }

    /// Forgets every variable and the tag.
    void Clear();

private:
    const std::string* Find(std::string_view key) const;

    std::shared_ptr<const Variables> _variables = std::make_shared<const Variables>();
    std::string _userTag = "NOT_TAGGED";
    bool _firstOpen = false;
};

/// Reads a number the way a form would take it: blanks, a sign before or after, parentheses for a negative value,
/// "," between thousands, an exponent and the currency sign are allowed. Never depends on the locale.
std::optional<double> ParseLenientNumber(std::string_view text);

}  // namespace publisher
