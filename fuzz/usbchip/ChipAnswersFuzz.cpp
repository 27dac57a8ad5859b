// What a chip answers: serial blocks, custom timing markers, signatures, and whole command
// exchanges whose answers and result codes come from the input. Nothing may crash, read or
// write past a buffer, or run away.
#include "ChipCommands.h"
#include "FlashRecords.h"
#include "UsbChipIds.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace vexa;

namespace {

// Answers every transfer from the input: a result code byte, then the report bytes.
class ScriptedPipe : public UsbPipe {
public:
    // Keeps the pointer without copying, so the input must outlive the pipe.
    ScriptedPipe(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    // The first byte taken decides the outcome. Below 0xE0 the whole buffer is filled, then an odd
    // code reports full size and an even one a length from 0 to size: with size 8, code 12 gives
    // 12 % 9 = 3, a short transfer.
    int controlMsg(int, int, int, int, uint8_t* bytes, int size, int) override
    {
        // Counted over the pipe's whole life. Once the input runs out, next() yields 0 and
        // transfers report 0 bytes, so this cap is what makes lasting retries fail.
        if (++m_transfers > 4000)
            return -19;
        const uint8_t code = next();
        if (code >= 0xF0)
            return -static_cast<int>(code - 0xEF); // -1 .. -16
        if (code >= 0xE0)
            return -116;
        for (int i = 0; i < size; ++i)
            bytes[i] = next();
        return code % 2 ? size : code % (size + 1);
    }
    int bulkWrite(int, const uint8_t*, int size, int) override { return size; }
    int claimInterface(int) override { return 0; }
    int releaseInterface(int) override { return 0; }

private:
    uint8_t next() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    int m_transfers = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Zeroed first, so an input shorter than the block leaves defined bytes behind it.
    uint8_t block[FlashRecords::kSerialBlockBytes] = {};
    std::memcpy(block, data, std::min<size_t>(size, sizeof block));
    const FlashRecords::Serial serial = FlashRecords::parseSerialBlock(block);
    if (serial.length < 0 || serial.length > FlashRecords::kMaxSerialChars)
        std::abort();
    for (int i = 0; i < serial.length; ++i) {
        if (serial.text[static_cast<size_t>(i)] < 0x20 || serial.text[static_cast<size_t>(i)] > 0x7E)
            std::abort();
    }
    const int rows = FlashRecords::parseCustomTimingMarker(block);
    if (rows < 0 || rows > 2)
        std::abort();
    const UsbChipIds::ChipIdentity id = UsbChipIds::identify(block);
    if (id.model == UsbChipIds::kChipUnknown && id.jpegCapable)
        std::abort();

    // Starts again at the first input byte, so the bytes parsed above also serve as the answers.
    ScriptedPipe pipe(data, size);
    bool failed = false;
    ChipCommands commands(pipe, [](int) {}, [&] { failed = true; });
    commands.read_chip_id();
    // Gives 0 to 39, so empty requests occur too. The flash read below starts 32 bytes before
    // 0x2000, and lengths from 33 up cross that address.
    const int length = size > 0 ? data[0] % 40 : 0;
    std::vector<uint8_t> buffer(static_cast<size_t>(length));
    commands.xdata_read(0xC000, length, buffer.data());
    commands.eeprom_read(0x10, length, buffer.data());
    commands.flash_read(0x1FE0, length, buffer.data());
    commands.flash_write(0x1000, length, buffer.data());
    commands.set_video_on(true);
    commands.set_screen_on(true, size > 1 ? data[1] % 8 : 0);
    commands.init_flash_gpio();
    if (commands.usbErrors() < 0)
        std::abort();
    return 0;
}
