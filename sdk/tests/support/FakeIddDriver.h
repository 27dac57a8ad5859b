#pragma once

#include "IddPort.h"
#include "VexaDisplaySdk.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace vexa::test {

// An in-process stand-in for the indirect-display driver: the test sets what it reports
// (present or not, version, topology, each display's identity, status and modes, failures)
// and reads what it was sent. makePort() gives the library a port onto it.
// Threads: setters and getters from the test thread, requests from library threads; one
// mutex guards everything.
class FakeIddDriver : public std::enable_shared_from_this<FakeIddDriver>
{
public:
    struct Display
    {
        uint16_t statusWord = 0;
        IddBaseInfo info;
        std::vector<DisplayMode> modes;
        int currentWidth = 0;
        int currentHeight = 0;
        int currentRefreshHz = 0;
        int rawModeCount = -1; // when >= 0, the mode count the block claims
    };

    static std::shared_ptr<FakeIddDriver> create();
    std::unique_ptr<IddPort> makePort();

    void setPresent(bool present);
    void setVersion(uint64_t version);
    void setTopology(uint16_t mask);
    void setDisplay(uint16_t index, const Display& display);
    void setStatus(uint16_t index, uint16_t statusWord);
    void failTopology(int result);   // 0 = answer normally
    void failBaseInfo(int result);
    void failPictures(bool fail);

    int opens() const;
    int closes() const;
    int pictures() const;
    std::vector<uint8_t> lastPicture() const;
    uint16_t lastPictureWidth() const;
    uint16_t lastPictureFormat() const;
    bool isOpen() const;

private:
    class Port;
    FakeIddDriver() = default;

    mutable std::mutex m_mutex;
    bool m_present = true;
    bool m_open = false;
    uint64_t m_version = 0;
    uint16_t m_topology = 0;
    Display m_displays[6];
    int m_topologyResult = 0;
    int m_baseInfoResult = 0;
    bool m_failPictures = false;
    int m_opens = 0;
    int m_closes = 0;
    int m_pictures = 0;
    std::vector<uint8_t> m_lastPicture;
    uint16_t m_lastWidth = 0;
    uint16_t m_lastFormat = 0;
};

} // namespace vexa::test
