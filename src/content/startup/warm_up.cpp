#include "content/startup/warm_up.h"

#include "content/sounds/music_loop.h"
#include "engine/render/renderer.h"
#include "engine/ui/font.h"
#include "framework/save/stored_switches.h"

#include <string_view>

namespace content {
namespace {

/// The heavy face's characters in the order the start shows them: the loading screen's, the game screen's first,
/// then the rest of what the screens write. A glyph's distance field costs milliseconds.
constexpr std::string_view HeavyCharacters = "TALYB1oding. 023456789+EVGSWIPRCUMNKHFQJXZ%$!?,:/-x"
                                             "abcefhjklmpqrstuvwyz";
constexpr std::size_t GlyphsPerFrame = 1;

}  // namespace

void GameSceneWarmUp::OnStart() {
    _isMusicWanted = !framework::StoredSwitchesData().MusicDisabled();
}

void GameSceneWarmUp::OnUpdate() {
    engine::Renderer* renderer = engine::Renderer::Current();
    const bool isCompiling = renderer && renderer->MakeNextProgram();
    for (std::size_t made = 0; made < GlyphsPerFrame && _nextGlyph < HeavyCharacters.size(); ++made)
        engine::Font::Heavy().GlyphOf(static_cast<unsigned char>(HeavyCharacters[_nextGlyph++]));
    const bool isMakingMusic = _isMusicWanted && MakeMusicLoopPiece();
    if (!isCompiling && !isMakingMusic && _nextGlyph == HeavyCharacters.size()) SetEnabled(false);
}

}  // namespace content
