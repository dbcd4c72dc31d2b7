// Remote lists and curves as the remote config hands them over; the empty key reads the text given as the default.
#include "framework/helpers/general_helper.h"
#include "fuzz_target.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using framework::GeneralHelper;
    const std::string_view text = fuzz::AsText(data, size);
    (void)GeneralHelper::SetRemoteVariables("", 8, text);
    engine::Curve curve;
    curve.AddKey({0, 1});
    curve.AddKey({5, 2});
    curve.AddKey({10, 3});
    GeneralHelper::SetRemoteCurve("", curve, text);
    for (int time : {-1, 0, 3, 10, 1000}) (void)GeneralHelper::GetCurveValue(curve, time);
    return 0;
}
