#pragma once

#include <SDL_mixer.h>

#include "platform/desktop/SharedLibrary.h"

namespace zorvane {

/// SDL_mixer's functions. Linked the usual way, it and the many decoders that it brings along would add some
/// 15 ms to every launch, so it is loaded when the audio device is first opened.
class MixerLibrary {
    MixerLibrary() = default;

    SharedLibrary library_{"libSDL2_mixer-2.0.so.0"};

public:
    /// The first call is slow.
    static const MixerLibrary& Get();

    /// When it is not, nothing below may be called.
    bool IsUsable() const { return library_.IsUsable(); }

    decltype(&Mix_AllocateChannels) AllocateChannels = library_.Find("Mix_AllocateChannels");
    decltype(&Mix_CloseAudio) CloseAudio = library_.Find("Mix_CloseAudio");
    decltype(&Mix_FadeInMusicPos) FadeInMusicPos = library_.Find("Mix_FadeInMusicPos");
    decltype(&Mix_FadeOutMusic) FadeOutMusic = library_.Find("Mix_FadeOutMusic");
    decltype(&Mix_FreeMusic) FreeMusic = library_.Find("Mix_FreeMusic");
    decltype(&Mix_GetMusicPosition) GetMusicPosition = library_.Find("Mix_GetMusicPosition");
    decltype(&Mix_GroupAvailable) GroupAvailable = library_.Find("Mix_GroupAvailable");
    decltype(&Mix_GroupChannel) GroupChannel = library_.Find("Mix_GroupChannel");
    decltype(&Mix_HaltChannel) HaltChannel = library_.Find("Mix_HaltChannel");
    decltype(&Mix_HaltMusic) HaltMusic = library_.Find("Mix_HaltMusic");
    decltype(&Mix_LoadMUS) LoadMUS = library_.Find("Mix_LoadMUS");
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = library_.Find("Mix_OpenAudioDevice");
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = library_.Find("Mix_PlayChannelTimed");
    decltype(&Mix_SetPostMix) SetPostMix = library_.Find("Mix_SetPostMix");
    decltype(&Mix_Volume) Volume = library_.Find("Mix_Volume");
    decltype(&Mix_VolumeMusic) VolumeMusic = library_.Find("Mix_VolumeMusic");
};

}  // namespace zorvane
