// A virtual serial panel for a desktop without hardware (panel-emu --help lists the
// options). It registers an emulated port in the ports folder that the program's port
// listing reads, answers the handshake and, with --frames, writes every decoded frame as
// a PNG file. Ends on SIGINT or SIGTERM and unplugs itself.
#include "PanelEmulator.h"
#include "PanelProducts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// The initial values are what a run without flags gets. The ports folder comes from the
// environment and is empty when the variable is unset; main refuses to start in that case.
struct Arguments
{
    int product = 1;
    QSize size = QSize(480, 480);
    QString framesDir;
    QString portsDir = qEnvironmentVariable("TREVKA_EMULATED_PORTS");
    QString name = QStringLiteral("panel-emu");
    // Unset means that no expansion byte was asked for, which is different from a given 0.
    std::optional<quint8> expansion;
    bool holdPartPackets = false;
    bool help = false;
};

void usage(FILE* to)
{
    std::fprintf(to,
                 "usage: panel-emu [--dir DIR] [--product N] [--size WxH] [--frames DIR] [--name NAME] [--expansion B]\n"
                 "                 [--hold-part-packets]\n"
                 "  --dir DIR      the ports folder, where the port file NAME.port is written; the program\n"
                 "                 lists the panel when TREVKA_EMULATED_PORTS names the same folder\n"
                 "                 (default: $TREVKA_EMULATED_PORTS)\n"
                 "  --product N    the panel product, 1..%d (default: 1)\n"
                 "  --size WxH     the size the panel reports, at most 4096x4096 (default: 480x480)\n"
                 "  --frames DIR   write every decoded frame to DIR as frame-NNNNNN.png (default: none)\n"
                 "  --name NAME    the port's name, no slash (default: panel-emu)\n"
                 "  --expansion B  the expansion byte of the search reply, 0..255 (default: none)\n"
                 "  --hold-part-packets\n"
                 "                 keep a packet the program left half-sent when it closed the port, as a\n"
                 "                 panel that ignores its line state would (default: forget it, as a USB\n"
                 "                 serial device does)\n"
                 "  --help         this text\n",
                 PanelProducts::kProductCount);
}

// Splits at a lower-case x and needs exactly two parts: "480x320" gives 480 by 320, while "480",
// "480X320" and "1x2x3" give nothing. Zero, negative numbers and sides above 4096 are refused as
// well.
std::optional<QSize> parseSize(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return std::nullopt;
    bool okWidth = false;
    bool okHeight = false;
    const int width = parts[0].toInt(&okWidth);
    const int height = parts[1].toInt(&okHeight);
    if (!okWidth || !okHeight || width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return std::nullopt;
    return QSize(width, height);
}

// Reads the flags from left to right over the default values, so a repeated flag replaces the
// earlier value. An empty result stands for a usage error, which main answers with the usage text
// on stderr and exit code 2.
std::optional<Arguments> parseArguments(int argc, char** argv)
{
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const QString flag = QString::fromLocal8Bit(argv[i]);
        // Help returns at once and later arguments are not looked at; a bad argument before it
        // still fails.
        if (flag == QLatin1String("--help") || flag == QLatin1String("-h")) {
            args.help = true;
            return args;
        }
        if (flag == QLatin1String("--hold-part-packets")) {
            args.holdPartPackets = true;
            continue;
        }
        // From here on a flag needs a value, so one in last place is an error. A flag without a
        // value has to be handled above this test, or it would swallow the next argument.
        if (i + 1 >= argc)
            return std::nullopt;
        // The increment consumes the value, so that the loop's own step lands on the next flag.
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (flag == QLatin1String("--product")) {
            args.product = value.toInt(&ok);
            // optionsFor uses this number less one as an index, so the range has to be settled
            // here.
            ok = ok && args.product >= 1 && args.product <= PanelProducts::kProductCount;
        } else if (flag == QLatin1String("--size")) {
            const auto size = parseSize(value);
            ok = size.has_value();
            // For a bad size this stores an invalid QSize, which is dropped with args because ok
            // is false.
            args.size = size.value_or(QSize());
        } else if (flag == QLatin1String("--dir")) {
            args.portsDir = value;
            ok = !value.isEmpty();
        } else if (flag == QLatin1String("--frames")) {
            args.framesDir = value;
        } else if (flag == QLatin1String("--name")) {
            args.name = value;
            ok = !value.isEmpty() && !value.contains(QLatin1Char('/'));
        } else if (flag == QLatin1String("--expansion")) {
            const int mode = value.toInt(&ok);
            ok = ok && mode >= 0 && mode <= 255;
            // A value out of range wraps in the cast (256 becomes 0), but ok is already false by
            // then and args is thrown away below.
            args.expansion = quint8(mode);
        } else {
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    return args;
}

// Product numbers count from one and the product table from zero: product 1 reads element 0. The
// index relies on the range check in parseArguments.
PanelEmulator::Options optionsFor(const Arguments& args)
{
    const PanelProduct& product = PanelProducts::all()[size_t(args.product - 1)];
    PanelEmulator::Options options;
    options.name = args.name;
    // main prints this path for use with another program, which may run in a different folder, so
    // a relative path would not do.
    options.portsDir = QFileInfo(args.portsDir).absoluteFilePath();
    options.vendorId = product.vendorId;
    options.productId = product.productId;
    options.size = args.size;
    options.transferSize = PanelProducts::transferSize(args.size, product.vendorId, product.productId);
    options.expansionByte = args.expansion;
    // Any encoding other than JPEG is handled as H.264.
    options.codec = product.traits.encoding == FrameEncoding::Jpeg ? PanelEmulator::FrameCodec::Jpeg
                                                                   : PanelEmulator::FrameCodec::H264;
    options.keepFramePayloads = false;
    options.keptImages = 1;
    options.holdPartPacketOverLineDrop = args.holdPartPackets;
    return options;
}

} // namespace

// Exit codes: 0 after help or a run without protocol violations, 1 when the frames folder or the
// port cannot be set up, 2 for wrong or missing arguments, 3 when violations were recorded.
int main(int argc, char** argv)
{
    const auto args = parseArguments(argc, argv);
    if (!args) {
        usage(stderr);
        return 2;
    }
    if (args->help) {
        usage(stdout);
        return 0;
    }
    // Tested after the help branch, so that --help works without a ports folder.
    if (args->portsDir.isEmpty()) {
        std::fprintf(stderr, "panel-emu: no ports folder: give --dir DIR or set TREVKA_EMULATED_PORTS\n");
        return 2;
    }
    const PanelEmulator::Options options = optionsFor(*args);
    // mkpath also succeeds when the folder exists, so a later run can reuse it and replaces the
    // files whose frame numbers come up again.
    if (!args->framesDir.isEmpty() && !QDir().mkpath(args->framesDir)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(args->framesDir));
        return 1;
    }

    // Block the ending signals before the reader thread starts, so only sigwait sees them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // A thread inherits the signal mask of the thread that creates it, which is why blocking the
    // signals here covers threads started later.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    PanelEmulator panel(options);
    const QString framesDir = args->framesDir;
    if (!framesDir.isEmpty()) {
        // Installed before start, so that the first frames find it in place. The folder name is
        // captured by value and does not depend on main's variable.
        panel.setFrameCallback([framesDir](const DecodedFrame& frame) {
            // Frame 7 becomes frame-000007.png; the zeros make the names sort in frame order up to
            // 999999.
            const QString file = QStringLiteral("%1/frame-%2.png").arg(framesDir).arg(frame.index, 6, 10, QLatin1Char('0'));
            frame.image.save(file, "PNG");
        });
    }
    if (!panel.start()) {
        std::fprintf(stderr, "panel-emu: %s\n", qPrintable(panel.error()));
        return 1;
    }
    std::printf("panel %s: product %d (%04x:%04x), %dx%d on %s, port file %s\n", qPrintable(options.name),
                args->product, options.vendorId, options.productId, options.size.width(), options.size.height(),
                qPrintable(panel.devicePath()), qPrintable(panel.portFile()));
    std::printf("the program lists it when started with TREVKA_EMULATED_PORTS=%s\n", qPrintable(options.portsDir));
    if (!framesDir.isEmpty())
        std::printf("frames go to %s/frame-NNNNNN.png\n", qPrintable(QFileInfo(framesDir).absoluteFilePath()));
    // Output to a pipe or file is buffered, and without the flush a reader would not see these
    // lines while the program waits below.
    std::fflush(stdout);

    int signal = 0;
    // Sleeps until one of the two signals arrives. sigwait takes the signal off the pending set,
    // so the shutdown below runs as ordinary code and not inside a signal handler.
    sigwait(&endSignals, &signal);
    panel.unplug();
    const PanelEmulator::Stats stats = panel.stats();
    std::printf("frames: %d received, %d decoded\n", stats.framePackets, stats.decodedFrames);
    for (const QString& violation : panel.violations())
        std::printf("protocol violation: %s\n", qPrintable(violation));
    return panel.violations().isEmpty() ? 0 : 3;
}
