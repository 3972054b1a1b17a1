// Placeholder until the mixer lands: no sound device.
#include "platform/dsound.h"

HRESULT DirectSoundCreate(const GUID*, IDirectSound** result, IUnknown*) {
    *result = nullptr;
    return DSERR_NODRIVER;
}
