#pragma once

#include "engine/core/json.h"

#include <optional>
#include <string>
#include <vector>

namespace publisher {

using engine::JsonFields;

struct OfferProduct {
    std::string name;
    int amount = 0;

    void Fields(JsonFields& field) { field("name", name)("amount", amount); }
};

enum class PurchaseType { SoftCurrency, HardCurrency, Rewarded, Unknown };

/// Soft or hard currency, or rewarded advertisements; `value` is the cost or the number of advertisements.
struct PurchaseOption {
    std::string name;
    std::vector<OfferProduct> offer_products;
    std::string type;
    std::string value;

    void Fields(JsonFields& field) {
        field("name", name)("offer_products", offer_products)("type", type)("value", value);
    }

    /// `type` without regard to case; any other text is unknown.
    PurchaseType Type() const;
    /// The cost of a currency option or the advertisements of a rewarded one; none when it has no whole number.
    std::optional<int> Amount() const;
};

/// The live-operations service's artwork and purchase options.
struct OfferUiUrls {
    std::vector<std::string> image_urls;
    std::vector<std::string> anim_urls;
    std::vector<PurchaseOption> purchase_options;

    void Fields(JsonFields& field) {
        field("image_urls", image_urls)("anim_urls", anim_urls)("purchase_options", purchase_options);
    }
};

}  // namespace publisher
