#include "FakeIddDriver.h"

#include <algorithm>
#include <cstring>

namespace vexa::test {

namespace {

void putU32(uint8_t* target, uint32_t value)
{
    target[0] = static_cast<uint8_t>(value);
    target[1] = static_cast<uint8_t>(value >> 8);
    target[2] = static_cast<uint8_t>(value >> 16);
    target[3] = static_cast<uint8_t>(value >> 24);
}

} // namespace

class FakeIddDriver::Port : public IddPort
{
public:
    explicit Port(std::shared_ptr<FakeIddDriver> driver)
        : m_driver(std::move(driver))
    {
    }

    bool open(uint64_t& driverVersion) override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        if (!m_driver->m_present)
            return false;
        ++m_driver->m_opens;
        m_driver->m_open = true;
        driverVersion = m_driver->m_version;
        return true;
    }

    void close() override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        if (m_driver->m_open)
            ++m_driver->m_closes;
        m_driver->m_open = false;
    }

    bool isOpen() const override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        return m_driver->m_open;
    }

    int topology(uint16_t& mask) override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        if (m_driver->m_topologyResult != 0)
            return m_driver->m_topologyResult;
        mask = m_driver->m_topology;
        return 0;
    }

    int baseInfo(uint16_t index, IddBaseInfo& info) override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        if (m_driver->m_baseInfoResult != 0)
            return m_driver->m_baseInfoResult;
        info = m_driver->m_displays[index % 6].info;
        return 0;
    }

    int status(uint16_t index, uint16_t& statusWord) override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        statusWord = m_driver->m_displays[index % 6].statusWord;
        return 0;
    }

    int displayBlock(uint16_t index, IddDisplayBlock& block) override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        const Display& display = m_driver->m_displays[index % 6];
        std::memset(block.bytes, 0, sizeof block.bytes);
        const size_t rows = std::min<size_t>(display.modes.size(), 20);
        const int count = display.rawModeCount >= 0 ? display.rawModeCount : static_cast<int>(rows);
        block.bytes[2] = static_cast<uint8_t>(count);
        block.bytes[3] = static_cast<uint8_t>(count >> 8);
        for (size_t i = 0; i < rows; ++i) {
            putU32(block.bytes + 4 + 12 * i, static_cast<uint32_t>(display.modes[i].width));
            putU32(block.bytes + 8 + 12 * i, static_cast<uint32_t>(display.modes[i].height));
            putU32(block.bytes + 12 + 12 * i, static_cast<uint32_t>(display.modes[i].refreshHz));
        }
        putU32(block.bytes + 244, static_cast<uint32_t>(display.currentWidth));
        putU32(block.bytes + 248, static_cast<uint32_t>(display.currentHeight));
        putU32(block.bytes + 252, static_cast<uint32_t>(display.currentRefreshHz));
        return 0;
    }

    int sendPicture(uint16_t /*index*/, uint16_t width, uint16_t height, uint16_t format,
                    const uint8_t* pixels) override
    {
        std::lock_guard<std::mutex> lock(m_driver->m_mutex);
        if (m_driver->m_failPictures || !m_driver->m_open)
            return -1;
        ++m_driver->m_pictures;
        const size_t bytes = static_cast<size_t>(width) * height * 4;
        m_driver->m_lastPicture.assign(pixels, pixels + bytes);
        m_driver->m_lastWidth = width;
        m_driver->m_lastFormat = format;
        return 0;
    }

private:
    std::shared_ptr<FakeIddDriver> m_driver;
};

std::shared_ptr<FakeIddDriver> FakeIddDriver::create()
{
    return std::shared_ptr<FakeIddDriver>(new FakeIddDriver());
}

std::unique_ptr<IddPort> FakeIddDriver::makePort()
{
    return std::make_unique<Port>(shared_from_this());
}

void FakeIddDriver::setPresent(bool present)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_present = present;
}

void FakeIddDriver::setVersion(uint64_t version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_version = version;
}

void FakeIddDriver::setTopology(uint16_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_topology = mask;
}

void FakeIddDriver::setDisplay(uint16_t index, const Display& display)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_displays[index % 6] = display;
}

void FakeIddDriver::setStatus(uint16_t index, uint16_t statusWord)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_displays[index % 6].statusWord = statusWord;
}

void FakeIddDriver::failTopology(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_topologyResult = result;
}

void FakeIddDriver::failBaseInfo(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_baseInfoResult = result;
}

void FakeIddDriver::failPictures(bool fail)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failPictures = fail;
}

int FakeIddDriver::opens() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

int FakeIddDriver::closes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closes;
}

int FakeIddDriver::pictures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pictures;
}

std::vector<uint8_t> FakeIddDriver::lastPicture() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPicture;
}

uint16_t FakeIddDriver::lastPictureWidth() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastWidth;
}

uint16_t FakeIddDriver::lastPictureFormat() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastFormat;
}

bool FakeIddDriver::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

} // namespace vexa::test
