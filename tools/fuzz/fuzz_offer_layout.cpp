// A live-ops offer as the backend sends it: its template's container, components and colours.
#include "fuzz_target.h"
#include "publisher/liveops/offer_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    fuzz::ReadRecord<publisher::Offer>(text);
    publisher::Offer offer;
    try {
        offer = engine::FromJsonText<publisher::Offer>(text);
    } catch (const engine::JsonError&) {
        return 0;
    }
    for (const publisher::ComponentData& component : offer.template_.components) {
        (void)publisher::ColorConverter::Read(component.stroke);
        (void)publisher::ColorConverter::Read(component.fill);
    }
    return 0;
}
