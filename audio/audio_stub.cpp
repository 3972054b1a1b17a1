// Placeholder until the sound code lands: silent.
#include "app/application.h"

// Null stands for an effect without a buffer.
IDirectSoundBuffer* CApplication::LoadWave(const char*) { return nullptr; }
void CApplication::LoadEffects() {}
void CApplication::PlayEffect(int) {}
void CApplication::LoopEffect(int) {}
void CApplication::StopEffect(int) {}

CDirectSoundOgg::CDirectSoundOgg() {}
CDirectSoundOgg::~CDirectSoundOgg() {}
// False here and from Open, Play, Resume and Pause tells the caller that no music started.
bool CDirectSoundOgg::Initialize(HWND) { return false; }
bool CDirectSoundOgg::Shutdown() { return true; }
bool CDirectSoundOgg::IsOpen() { return false; }
// Accepts the request without storing it, so GetVolume keeps returning the member's initial 100.
bool CDirectSoundOgg::SetVolume(int) { return true; }
int CDirectSoundOgg::GetVolume() { return volume; }
bool CDirectSoundOgg::Open(const std::string&) { return false; }
bool CDirectSoundOgg::Play(bool) { return false; }
bool CDirectSoundOgg::Resume() { return false; }
bool CDirectSoundOgg::Pause() { return false; }
