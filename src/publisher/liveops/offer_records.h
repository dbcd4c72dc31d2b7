#pragma once

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "publisher/liveops/live_ops_records.h"
#include "publisher/requests/base_data.h"

#include <optional>
#include <string>
#include <vector>

namespace publisher {

struct ContainerData {
    float width = 0, height = 0;  ///< Template pixels.

    void Fields(JsonFields& field) { field("width", width)("height", height); }
};

/// One piece of a server-built offer screen, in template pixels from the container's top left, y downward.
struct ComponentData {
    std::string type, url;
    float x = 0, y = 0, width = 0, height = 0;
    std::string characters, action;
    int font_size = 0;
    std::string animation_url, font_post_script_name;
    engine::Json stroke, fill;  ///< Hexadecimal colours without "#"; see `ColorConverter`.
    float stroke_weight = 0;
    float rotation = 0;  ///< Radians.
    std::string name, text_align_horizontal, text_align_vertical;
    float real_w = 0, real_h = 0;

    void Fields(JsonFields& field) {
        field("type", type)("url", url)("x", x)("y", y)("width", width)("height", height)("characters", characters)(
            "action", action)("font_size", font_size)("animation_url", animation_url)("font_post_script_name",
                                                                                      font_post_script_name);
        field("stroke", stroke)("stroke_weight", stroke_weight)("fill", fill)("rotation", rotation)("name", name)(
            "text_align_horizontal", text_align_horizontal)("text_align_vertical",
                                                            text_align_vertical)("real_w", real_w)("real_h", real_h);
    }
};

struct OfferUIData {
    ContainerData container;
    std::vector<ComponentData> components;

    void Fields(JsonFields& field) { field("container", container)("components", components); }
};

struct Offer {
    bool show = false;
    int pop_up_type = 0;
    std::string offer_name, segment, status;
    std::int64_t timestamp = 0;
    OfferUIData template_;
    std::vector<Pair> template_fields;

    void Fields(JsonFields& field) {
        field("show", show)("pop_up_type", pop_up_type)("offer_name", offer_name)("segment", segment)("status", status)(
            "timestamp", timestamp)("template", template_)("template_fields", template_fields);
    }
};

/// What the game receives of an offer.
struct OfferData {
    bool Show = false;
    int PopUpType = 0;
    std::string OfferName, Segment;
    OfferUIData UIData;
    std::vector<Pair> TemplateFields;
};

/// The colours of the offer templates: RGB, RGBA, RRGGBB or RRGGBBAA without "#"; a null or unreadable value is the
/// all-zero colour.
struct ColorConverter {
    static engine::Color Read(const engine::Json& value);
};

}  // namespace publisher
