#pragma once

#include "MasterVolume.h"

#include <memory>

struct _snd_mixer;
struct _snd_mixer_elem;

// ALSA's mixer on the "default" device: the "Master" control, else "PCM".
class AlsaMasterVolume : public MasterVolume
{
public:
    AlsaMasterVolume();
    ~AlsaMasterVolume() override;

    bool open() override;
    bool level(double* scalar) override;

private:
    struct MixerCloser
    {
        void operator()(_snd_mixer* mixer) const;
    };

    std::unique_ptr<_snd_mixer, MixerCloser> m_mixer;
    _snd_mixer_elem* m_element = nullptr;
};
