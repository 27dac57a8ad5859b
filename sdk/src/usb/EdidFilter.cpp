/*
 * Collects the modes an EDID offers and then rewrites its first block to advertise them. filter
 * drives the work: the parse methods fill m_modes, m_kept and the name and range positions, and
 * the build methods turn that state back into descriptors and standard timings. Parsing must
 * finish before building starts, because the builders overwrite the bytes the parsers read. If
 * parsing finds no mode, a built-in EDID is copied in and parsed, and the builders are skipped.
 * The identity bytes, extension count and checksum come last on both paths.
 */
#include "EdidFilter.h"

#include "UsbChipIds.h"

#include <algorithm>
#include <cstring>

namespace vexa {

namespace {

constexpr int kAppendMode = 2;
constexpr int kRefreshHz = 60;
constexpr uint8_t kNameTag = 0xFC;
constexpr uint8_t kRangeTag = 0xFD;

bool hasExtension(const uint8_t* block0)
{
    return (block0[EdidBlock::kExtensionCount] & 3) != 0;
}

// The aspect code of a standard timing entry for a size, -1 when none fits exactly.
int aspectBits(int width, int height)
{
    // The ratio is tested as height per 80 units of width, and only exact matches count: 1280x1024
    // gives 64 and code 0x80, while 1366x768 leaves a remainder and gives -1.
    if (width <= 0 || (height * 80) % width != 0)
        return -1;
    switch (height * 80 / width) {
    case 50:
        return 0x00;
    case 60:
        return 0x40;
    case 64:
        return 0x80;
    case 45:
        return 0xC0;
    default:
        return -1;
    }
}

} // namespace

EdidFilter::EdidFilter(const TimingFinder& finder, const EdidFilterSettings& settings)
    : m_finder(finder)
    , m_settings(settings)
{
}

EdidFilter::Outcome EdidFilter::filter(uint8_t* edid)
{
    Outcome outcome;
    const bool wide = m_settings.usbSpeed == 4 || m_settings.hpd1080;
    m_descMaxWidth = wide ? 1920 : 1280;
    m_descMaxHeight = wide ? 1080 : 720;
    m_modes.clear();
    // parseDetailed only adds to this count, so it must be zero before each parse.
    m_keptCount = 0;

    parseBlock0(edid);
    if (hasExtension(edid))
        parseCeaExtension(edid + EdidBlock::kBlockBytes);
    // This entry goes in without asking the finder, so it may lack a timing row; descriptorTiming
    // allows for that.
    const int extensions = edid[EdidBlock::kExtensionCount] & 3;
    if (extensions == 2 || extensions == 3)
        m_modes.add({1920, 1080, kRefreshHz});

    if (m_modes.count() == 0) {
        outcome.fallback = true;
        outcome.fallbackChoice = EdidChoice::noValidResolution(m_settings.usbSpeed);
        const BuiltinEdids::Block& builtin = BuiltinEdids::block(outcome.fallbackChoice.builtin);
        std::memcpy(edid, builtin.data(), builtin.size());
        m_keptCount = 0;
        parseBlock0(edid);
        if (hasExtension(edid))
            parseCeaExtension(edid + EdidBlock::kBlockBytes);
    } else {
        // The order matters: buildDescriptors can add custom rows to m_modes, and
        // buildStandardTimings must see them.
        buildDescriptors(edid);
        buildStandardTimings(edid);
    }

    // For the maker's own id the bytes already in the block stay as they are.
    if (m_settings.manufacturerId != UsbChipIds::kMakerManufacturerId) {
        edid[8] = static_cast<uint8_t>((m_settings.manufacturerId >> 8) & 0xFF);
        edid[9] = static_cast<uint8_t>(m_settings.manufacturerId & 0xFF);
    }
    // The product code is stored low byte first, unlike the manufacturer id above.
    edid[10] = 0xD0;
    edid[11] = 0xF9;
    // Clear the count only after the extension has been parsed, and before the checksum, which
    // covers this byte.
    edid[EdidBlock::kExtensionCount] = 0;
    EdidBlock::writeChecksum(edid);
    return outcome;
}

void EdidFilter::parseBlock0(const uint8_t* block)
{
    parseEstablished(block);
    parseStandard(block);
    parseDetailed(block);
}

void EdidFilter::addIfDrivable(int width, int height)
{
    if (m_finder.find(width, height))
        m_modes.add({width, height, kRefreshHz});
}

// These three modes are listed from their bits alone, without a lookup in the finder.
void EdidFilter::parseEstablished(const uint8_t* block)
{
    if (block[36] & 0x08)
        m_modes.add({1024, 768, kRefreshHz});
    if (block[35] & 0x01)
        m_modes.add({800, 600, kRefreshHz});
    if (block[35] & 0x20)
        m_modes.add({640, 480, kRefreshHz});
}

void EdidFilter::parseStandard(const uint8_t* block)
{
    static const int heightPer80[4] = {50, 60, 64, 45};
    for (int entry = 0; entry < 8; ++entry) {
        const uint8_t first = block[38 + entry * 2];
        const uint8_t second = block[39 + entry * 2];
        if (first == 0x01)
            continue;
        // Bytes 0xD1 0xC0 give (209 + 31) * 8 = 1920 and ratio code 3, so the height is 1920 * 45
        // / 80 = 1080.
        const int width = (first + 31) * 8;
        const int height = width * heightPer80[second >> 6] / 80;
        addIfDrivable(width, height);
    }
}

void EdidFilter::parseDetailed(const uint8_t* block)
{
    // Reset on each parse, so positions found in an EDID that was replaced by the built-in one do
    // not carry over.
    m_nameIndex = -1;
    m_rangeIndex = -1;
    for (int index = 0; index < 4; ++index) {
        const uint8_t* d = block + EdidBlock::kFirstDescriptor + index * EdidBlock::kDescriptorBytes;
        if (EdidBlock::isDetailedTiming(d)) {
            const int width = EdidBlock::descriptorWidth(d);
            const int height = EdidBlock::descriptorHeight(d);
            if (!m_finder.find(width, height))
                continue;
            m_modes.add({width, height, kRefreshHz});
            // Height matters only at the maximum width: with a limit of 1280x720, 1024x768 fits
            // but 1280x800 does not.
            const bool fits = width < m_descMaxWidth || (width == m_descMaxWidth && height <= m_descMaxHeight);
            // Two kept timings plus a name and a range descriptor fill the four slots of the
            // block. A timing that is not kept still stays in the mode list.
            if (m_keptCount < 2 && fits) {
                std::memcpy(m_kept[static_cast<std::size_t>(m_keptCount)].data(), d, EdidBlock::kDescriptorBytes);
                ++m_keptCount;
            }
        } else if (d[3] == kNameTag) {
            m_nameIndex = index;
        } else if (d[3] == kRangeTag) {
            m_rangeIndex = index;
        }
    }
}

void EdidFilter::parseCeaExtension(const uint8_t* block)
{
    if (block[0] != 0x02 || block[1] != 0x03)
        return;
    // Offset of the first detailed timing, which is also where the data blocks end.
    const int d = block[2];
    if (d > 126)
        return;
    for (int i = 4; i < d;) {
        const uint8_t header = block[i];
        const int length = header & 0x1F;
        if (i + length > d)
            return; // a data block that runs past the descriptors: the rest is not trusted
        // Tag 2 in the top three bits marks a video data block, whose payload bytes are looked up
        // as mode codes.
        if ((header & 0xE0) == 0x40) {
            for (int j = 1; j <= length; ++j) {
                const TimingRow* row = m_finder.findByCode(block[i + j]);
                if (row)
                    addIfDrivable(row->width, row->height);
            }
        }
        // The length leaves out the header byte, so the extra 1 also keeps the loop moving on an
        // empty data block.
        i += length + 1;
    }
    if (d < 4)
        return; // 0 means the block has no detailed timings
    for (int k = 0; k < 4; ++k) {
        const int offset = d + k * EdidBlock::kDescriptorBytes;
        // The descriptor must end before the checksum byte: with d = 100 the first ends at 118,
        // and the second would reach 136 and stops the loop.
        if (offset + EdidBlock::kDescriptorBytes > EdidBlock::kChecksum)
            break;
        const uint8_t* desc = block + offset;
        if (EdidBlock::isDetailedTiming(desc))
            addIfDrivable(EdidBlock::descriptorWidth(desc), EdidBlock::descriptorHeight(desc));
    }
}

const TimingRow* EdidFilter::descriptorTiming() const
{
    // Prefer the exact maximum, then the first entry in list order that lies below it, then entry
    // 0. The list must not be empty, which filter ensures before it calls the builders.
    int chosen = m_modes.find(m_descMaxWidth, m_descMaxHeight);
    if (chosen < 0) {
        for (int i = 0; i < m_modes.count(); ++i) {
            const ModeEntry& m = m_modes.at(i);
            if (m.width < m_descMaxWidth || (m.width == m_descMaxWidth && m.height < m_descMaxHeight)) {
                chosen = i;
                break;
            }
        }
    }
    if (chosen < 0)
        chosen = 0;
    const TimingRow* row = m_finder.find(m_modes.at(chosen).width, m_modes.at(chosen).height);
    if (row)
        return row;
    // The chosen mode came from the established timings or the extension-count rule and
    // has no row: describe the largest listed mode that has one instead.
    for (int i = 0; i < m_modes.count(); ++i) {
        row = m_finder.find(m_modes.at(i).width, m_modes.at(i).height);
        if (row)
            return row;
    }
    return nullptr;
}

void EdidFilter::buildDescriptors(uint8_t* block)
{
    // The descriptors are assembled apart from the block, because writing in place could overwrite
    // the name or range descriptor before it is copied. Unfilled slots stay zero.
    std::array<uint8_t, 72> area{};
    int filled = 0;
    auto put = [&](const uint8_t* descriptor) {
        std::memcpy(area.data() + filled * EdidBlock::kDescriptorBytes, descriptor, EdidBlock::kDescriptorBytes);
        ++filled;
    };

    // Custom rows take the place of the timings kept from the EDID, two at most, and also join the
    // mode list with their refresh rate capped at 60.
    if (m_settings.mode == kAppendMode && m_finder.customCount() > 0) {
        m_keptCount = std::min(m_finder.customCount(), 2);
        for (int i = 0; i < m_keptCount; ++i) {
            const TimingRow& row = m_finder.customRow(i);
            m_modes.add({row.width, row.height, std::min(row.refreshHz(), kRefreshHz)});
            m_kept[static_cast<std::size_t>(i)] = EdidBlock::timingToDescriptor(row, EdidBlock::kTinyImage);
        }
    }
    if (m_keptCount == 0) {
        const TimingRow* row = descriptorTiming();
        if (row)
            put(EdidBlock::timingToDescriptor(*row, EdidBlock::kLargeImage).data());
    } else {
        for (int i = 0; i < m_keptCount; ++i)
            put(m_kept[static_cast<std::size_t>(i)].data());
    }
    if (m_nameIndex >= 0)
        put(block + EdidBlock::kFirstDescriptor + m_nameIndex * EdidBlock::kDescriptorBytes);
    if (m_rangeIndex >= 0)
        put(block + EdidBlock::kFirstDescriptor + m_rangeIndex * EdidBlock::kDescriptorBytes);
    std::memcpy(block + EdidBlock::kFirstDescriptor, area.data(), area.size());
}

void EdidFilter::buildStandardTimings(uint8_t* block) const
{
    block[35] = 0;
    block[36] = 0;
    block[37] = 0;
    // A pair of 0x01 bytes marks an unused standard timing, so entries that are not filled below
    // read as empty.
    std::memset(block + 38, 0x01, 16);
    int written = 0;
    // Reverses parseStandard: 1920x1080 gives 1920 / 8 - 31 = 209 (0xD1) and 0xC0. A refused mode
    // uses up no slot.
    auto tryEntry = [&](const ModeEntry& m) {
        const int aspect = aspectBits(m.width, m.height);
        const int first = m.width / 8 - 31;
        // A code of 1 would read as an unused entry; wider than 2288 does not fit a byte.
        if (aspect < 0 || first < 2 || first > 255)
            return;
        block[38 + written * 2] = static_cast<uint8_t>(first);
        block[39 + written * 2] = static_cast<uint8_t>(aspect);
        ++written;
    };
    for (int i = 0; i < m_modes.count(); ++i) {
        const ModeEntry& m = m_modes.at(i);
        if (m.width == 1024 && m.height == 768)
            block[36] |= 0x08;
        else if (m.width == 800 && m.height == 600)
            block[35] |= 0x01;
        else if (m.width == 640 && m.height == 480)
            block[35] |= 0x20;
        else if (written < 8)
            tryEntry(m);
    }
    // When the list yields no standard entry, for example because it holds only established modes,
    // the first mode is tried here as well: 1024x768 becomes 0x61 0x40.
    if (written == 0 && m_modes.count() > 0)
        tryEntry(m_modes.at(0));
}

} // namespace vexa
