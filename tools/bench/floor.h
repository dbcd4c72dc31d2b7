#pragma once

#include <string>
#include <vector>

namespace bench {

/// The least a drawn frame of the game can cost: a clear, two shaded full-screen passes and a swap, at the game's
/// size and multisampling on the same display.
struct Floor {
    double firstFrameMilliseconds = 0;      ///< From before the window opens to the end of the first frame's swap.
    std::vector<double> frameMilliseconds;  ///< Each later frame's, with a glFinish so that its pixels are done.
    std::vector<double> frameProcessorMilliseconds;  ///< The same frames' processor time, every thread's.
    std::string renderer;                            ///< GL's name for what draws.
};

/// Opens the display with that many samples a pixel, draws that many frames and closes it. Only one display may be
/// open at a time.
Floor MeasureFloor(int frames, int samples = 4);

}  // namespace bench
