/*
 * Cuts kernel text into lines and words by moving string views over the caller's buffer, then
 * copies what it keeps into structs that own their data. The parsers for whole /proc files hand a
 * lambda to one line walker; each lambda picks the lines it knows and returns early on the rest.
 * Number parsing is strict about the whole word, so a damaged column drops its line instead of
 * yielding a wrong value. No state survives a call, so calls need no order.
 */
#include "ProcParser.h"

#include <charconv>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Calls lineFn for every line of text, without its line feed.
template <typename Fn>
void forEachLine(std::string_view text, Fn lineFn)
{
    // Text that ends in a line feed gives no extra empty line, while an empty line in the middle
    // is still passed on.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        lineFn(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

// Splits off the next white-space separated word; empty when none is left.
std::string_view nextWord(std::string_view* rest)
{
    // The returned word points into the caller's text. The white space after it stays in rest and
    // is skipped by the next call, so repeated calls walk the columns.
    std::size_t begin = 0;
    while (begin < rest->size() && isSpace((*rest)[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < rest->size() && !isSpace((*rest)[end]))
        ++end;
    const std::string_view word = rest->substr(begin, end - begin);
    rest->remove_prefix(end);
    return word;
}

bool parseUnsigned(std::string_view word, std::uint64_t* out)
{
    if (word.empty())
        return false;
    // from_chars takes no sign and reports overflow as an error. Comparing the end pointer also
    // refuses a word with a tail, such as "12kB".
    const auto result = std::from_chars(word.data(), word.data() + word.size(), *out);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// "cpu 1 2 3 ..." -> busy and total jiffies. Columns: user nice system idle iowait irq
// softirq steal (guest times are already inside user and nice).
bool parseCpuLine(std::string_view rest, ProcParser::CpuTimes* times)
{
    // Columns absent from a short line stay 0, so the sums below need no special case.
    std::uint64_t column[8] = {};
    int count = 0;
    for (; count < 8; ++count) {
        const std::string_view word = nextWord(&rest);
        if (word.empty())
            break;
        if (!parseUnsigned(word, &column[count]))
            return false;
    }
    // The idle column is the fourth, so a shorter line cannot give a busy share.
    if (count < 4)
        return false;
    std::uint64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += column[i];
    // For "100 0 50 800 50" the total is 1000 and idle plus iowait is 850, which leaves 150 busy.
    const std::uint64_t idle = column[3] + column[4];
    times->total = total;
    times->busy = total >= idle ? total - idle : 0;
    return true;
}

// The value after "key:" in a /proc key-value line; false when the line has another key.
bool keyValue(std::string_view line, std::string_view key, std::string_view* value)
{
    // A matching prefix is not enough: only blanks may stand between the key and the colon. "cpu
    // MHz   : 3700" matches the key "cpu MHz", but a longer key that merely begins the same way
    // does not.
    if (!startsWith(line, key))
        return false;
    std::string_view rest = line.substr(key.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (rest.empty() || rest.front() != ':')
        return false;
    *value = ProcParser::trim(rest.substr(1));
    return true;
}

// Bounds how far the input can grow the vectors. It limits core indexes, processor blocks and also
// network interfaces.
constexpr std::size_t kMaxCores = 4096;

} // namespace

// The result is a view into text, so it is valid only as long as the caller's buffer.
std::string_view ProcParser::trim(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

ProcParser::ProcStat ProcParser::parseStat(std::string_view text)
{
    ProcStat stat;
    forEachLine(text, [&stat](std::string_view line) {
        if (!startsWith(line, "cpu"))
            return;
        std::string_view rest = line.substr(3);
        const std::string_view number = nextWord(&rest);
        // "cpu  ..." has no number right after the prefix: the word read is the first column.
        if (line.size() > 3 && isSpace(line[3])) {
            CpuTimes times;
            // Parsing restarts right after the prefix, because rest has already lost the first
            // column to the word read above.
            if (parseCpuLine(line.substr(3), &times)) {
                stat.all = times;
                stat.valid = true;
            }
            return;
        }
        std::uint64_t index = 0;
        // A line such as "cpufreq 1" ends here, as "freq" is no number. The limit is checked
        // before the resize below, so a huge index cannot request a huge vector.
        if (!parseUnsigned(number, &index) || index >= kMaxCores)
            return;
        CpuTimes times;
        if (!parseCpuLine(rest, &times))
            return;
        // Core numbers may have gaps. If only "cpu3" is listed, the vector gets four entries and
        // the first three keep zero times.
        if (stat.cores.size() <= index)
            stat.cores.resize(index + 1);
        stat.cores[index] = times;
    });
    return stat;
}

ProcParser::MemInfo ProcParser::parseMemInfo(std::string_view text)
{
    MemInfo info;
    bool haveAvailable = false;
    // Collected in case MemAvailable is missing; the sum can be made only after the last line,
    // since the fields may come in any order.
    std::uint64_t freeKb = 0, buffersKb = 0, cachedKb = 0;
    forEachLine(text, [&](std::string_view line) {
        std::string_view value;
        std::uint64_t number = 0;
        auto read = [&](std::string_view key, std::uint64_t* out) {
            if (!keyValue(line, key, &value))
                return false;
            std::string_view rest = value;
            // Only the first word is parsed, so the unit in "16384 kB" is ignored.
            if (!parseUnsigned(nextWord(&rest), &number))
                return false;
            *out = number;
            return true;
        };
        // The chain stops at the first key that reads well. Only MemTotal makes the result valid,
        // because the load is a share of it.
        if (read("MemTotal", &info.totalKb))
            info.valid = true;
        else if (read("MemAvailable", &info.availableKb))
            haveAvailable = true;
        else if (read("MemFree", &freeKb) || read("Buffers", &buffersKb) || read("Cached", &cachedKb))
            return;
    });
    // Kernels before 3.14 have no MemAvailable: free plus reclaimable caches comes close.
    if (!haveAvailable)
        info.availableKb = freeKb + buffersKb + cachedKb;
    // Keeps available within total, so that used memory, computed as their difference, cannot go
    // negative.
    if (info.availableKb > info.totalKb)
        info.availableKb = info.totalKb;
    return info;
}

std::vector<ProcParser::NetCounter> ProcParser::parseNetDev(std::string_view text)
{
    std::vector<NetCounter> counters;
    forEachLine(text, [&counters](std::string_view line) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return;
        const std::string_view name = trim(line.substr(0, colon));
        // A bar marks the table's heading, not an interface.
        if (name.empty() || name.find('|') != std::string_view::npos || counters.size() >= kMaxCores)
            return;
        std::string_view rest = line.substr(colon + 1);
        // The receive side has eight columns, so column 0 holds received bytes and column 8 sent
        // bytes. All nine must parse or the interface is left out.
        std::uint64_t column[9] = {};
        for (int i = 0; i < 9; ++i) {
            if (!parseUnsigned(nextWord(&rest), &column[i]))
                return;
        }
        NetCounter counter;
        counter.name = std::string(name);
        counter.rxBytes = column[0];
        counter.txBytes = column[8];
        counters.push_back(std::move(counter));
    });
    return counters;
}

ProcParser::CpuInfo ProcParser::parseCpuInfo(std::string_view text)
{
    CpuInfo info;
    forEachLine(text, [&info](std::string_view line) {
        std::string_view value;
        if (keyValue(line, "processor", &value)) {
            // Each block adds a 0 entry first, so a core without a clock line still holds its
            // place and later cores keep their index.
            if (info.coreMhz.size() < kMaxCores)
                info.coreMhz.push_back(0.0);
        } else if (keyValue(line, "vendor_id", &value)) {
            // The vendor and model lines repeat for every core; the first value that is not empty
            // is kept.
            if (info.vendorId.empty())
                info.vendorId = std::string(value);
        } else if (keyValue(line, "model name", &value)) {
            if (info.modelName.empty())
                info.modelName = std::string(value);
        } else if (keyValue(line, "cpu MHz", &value)) {
            double mhz = 0.0;
            const auto result = std::from_chars(value.data(), value.data() + value.size(), mhz);
            // The clock belongs to the latest processor block, so one that comes before any block
            // is dropped. The range test also refuses NaN and infinity, and the core then stays at
            // 0.
            if (result.ec == std::errc() && !info.coreMhz.empty() && mhz >= 0.0 && mhz < 1e6)
                info.coreMhz.back() = mhz;
        }
    });
    return info;
}

bool ProcParser::parseInteger(std::string_view text, long long* out)
{
    const std::string_view word = trim(text);
    if (word.empty())
        return false;
    long long number = 0;
    const char* begin = word.data();
    // from_chars accepts a minus sign but no plus sign, so the plus is stepped over here.
    if (*begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, word.data() + word.size(), number);
    // The number must fill the whole trimmed text. "42\n" gives 42, while "42 7" fails and leaves
    // *out untouched.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size())
        return false;
    *out = number;
    return true;
}

std::string ProcParser::ueventValue(std::string_view text, std::string_view key)
{
    std::string found;
    forEachLine(text, [&](std::string_view line) {
        // The equals sign must follow the key directly, so "DRIVER" does not match "DRIVER_X=a".
        // The first value that is not empty wins.
        if (found.empty() && startsWith(line, key) && line.size() > key.size() && line[key.size()] == '=')
            found = std::string(trim(line.substr(key.size() + 1)));
    });
    return found;
}

std::string ProcParser::firstLine(std::string_view text)
{
    // Without a line feed find returns npos, and substr then takes the whole text.
    return std::string(trim(text.substr(0, text.find('\n'))));
}
