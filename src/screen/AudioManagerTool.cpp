#include "screen/AudioManagerTool.h"

// Placeholder bodies so the board links; the start-up work replaces this file.
namespace game {

void AudioManagerTool::PlaySound(std::string_view, bool) {}
void AudioManagerTool::PlaySound(const engine::AudioClip*, bool) {}
void AudioManagerTool::ToggleMusic(int) {}

}  // namespace game
