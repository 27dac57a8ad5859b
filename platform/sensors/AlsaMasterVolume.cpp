#include "AlsaMasterVolume.h"

#include <alsa/asoundlib.h>

#include <initializer_list>

namespace {

// ALSA prints its own errors on stderr ("cannot find card '0'" and the like on a machine
// without sound): the terminal the program runs in would show them at every look. No
// mixer simply reads as no volume.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void AlsaMasterVolume::MixerCloser::operator()(_snd_mixer* mixer) const
{
    snd_mixer_close(mixer);
    // The mixer pulled in ALSA's configuration cache; let it go with the last mixer.
    snd_config_update_free_global();
}

AlsaMasterVolume::AlsaMasterVolume() = default;

AlsaMasterVolume::~AlsaMasterVolume() = default;

bool AlsaMasterVolume::open()
{
    m_element = nullptr;
    m_mixer.reset();
    snd_lib_error_set_handler(ignoreAlsaError);
    snd_mixer_t* raw = nullptr;
    if (snd_mixer_open(&raw, 0) < 0 || !raw)
        return false;
    std::unique_ptr<_snd_mixer, MixerCloser> mixer(raw);
    if (snd_mixer_attach(raw, "default") < 0 || snd_mixer_selem_register(raw, nullptr, nullptr) < 0
        || snd_mixer_load(raw) < 0)
        return false;
    for (const char* name : {"Master", "PCM"}) {
        snd_mixer_selem_id_t* id = nullptr;
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, name);
        snd_mixer_elem_t* element = snd_mixer_find_selem(raw, id);
        if (element && snd_mixer_selem_has_playback_volume(element)) {
            m_element = element;
            m_mixer = std::move(mixer);
            return true;
        }
    }
    return false;
}

bool AlsaMasterVolume::level(double* scalar)
{
    if (!m_mixer || !m_element)
        return false;
    // Values are cached in the mixer; take the changes made since the last look.
    snd_mixer_handle_events(m_mixer.get());
    long minimum = 0, maximum = 0, value = 0;
    if (snd_mixer_selem_get_playback_volume_range(m_element, &minimum, &maximum) < 0 || maximum <= minimum)
        return false;
    const snd_mixer_selem_channel_id_t channel =
        snd_mixer_selem_is_playback_mono(m_element) ? SND_MIXER_SCHN_MONO : SND_MIXER_SCHN_FRONT_LEFT;
    if (snd_mixer_selem_get_playback_volume(m_element, channel, &value) < 0)
        return false;
    *scalar = static_cast<double>(value - minimum) / static_cast<double>(maximum - minimum);
    return true;
}
