#include "BareCodecCost.h"

#include "../BareH264Encoder.h"
#include "../BareJpegEncoder.h"
#include "../BareVideoDecoder.h"
#include "BenchProcesses.h"
#include "JpegEncoder.h"
#include "PanelProducts.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace bench {

namespace {

// The codecs run over their input until they have spent this much CPU time back to back.
constexpr double kSampleSeconds = 2.0;
// Passes over the kept frames for the paced encoder: about five seconds at 30 frames a second.
constexpr int kPacedPasses = 3;

// Sleeps until the next of a rate's ticks.
class Pacer
{
public:
    explicit Pacer(double perSecond)
        : m_interval(qint64(1e9 / std::max(perSecond, 1.0))), m_next(std::chrono::steady_clock::now())
    {
    }

    void wait()
    {
        m_next += m_interval;
        std::this_thread::sleep_until(m_next);
    }

private:
    std::chrono::nanoseconds m_interval;
    std::chrono::steady_clock::time_point m_next;
};

class BareEncoder
{
public:
    BareEncoder(int product, QSize size)
    {
        if (PanelProducts::all()[size_t(product - 1)].traits.encoding == FrameEncoding::Jpeg)
            m_jpeg = std::make_unique<BareJpegEncoder>(size, JpegEncoder::qualityForPanel(size));
        else
            m_h264 = std::make_unique<BareH264Encoder>(size);
    }

    void encode(const QImage& frame) { m_jpeg ? m_jpeg->encode(frame) : m_h264->encode(frame); }

private:
    std::unique_ptr<BareH264Encoder> m_h264;
    std::unique_ptr<BareJpegEncoder> m_jpeg;
};

} // namespace

CodecCost bareEncoderCost(int product, QSize size, const QVector<QImage>& frames, double fps)
{
    CodecCost cost;
    if (frames.isEmpty())
        return cost;
    BareEncoder encoder(product, size);
    auto encodeAll = [&] {
        for (const QImage& frame : frames)
            encoder.encode(frame);
    };
    encodeAll(); // warm-up: buffers at their size
    double start = ownThreadCpuSeconds();
    long long encoded = 0;
    do {
        encodeAll();
        encoded += frames.size();
    } while (ownThreadCpuSeconds() - start < kSampleSeconds);
    cost.backToBack = (ownThreadCpuSeconds() - start) / double(encoded);

    Pacer pacer(fps);
    start = ownThreadCpuSeconds();
    for (int pass = 0; pass < kPacedPasses; ++pass) {
        for (const QImage& frame : frames) {
            encoder.encode(frame);
            pacer.wait();
        }
    }
    cost.paced = (ownThreadCpuSeconds() - start) / double(kPacedPasses * frames.size());
    return cost;
}

CodecCost bareDecoderCost(BareVideoDecoder& decoder, int pacedFrames)
{
    CodecCost cost;
    if (decoder.decodeAll() <= 0) // warm-up, and a check that the file decodes at all
        return cost;
    double start = ownThreadCpuSeconds();
    long long decoded = 0;
    do
        decoded += decoder.decodeAll();
    while (ownThreadCpuSeconds() - start < kSampleSeconds);
    cost.backToBack = (ownThreadCpuSeconds() - start) / double(decoded);

    Pacer pacer(decoder.framesPerSecond());
    int left = kPacedPasses * pacedFrames;
    start = ownThreadCpuSeconds();
    const int paced = decoder.decodeAll([&] {
        pacer.wait();
        return --left > 0;
    });
    cost.paced = (ownThreadCpuSeconds() - start) / double(std::max(paced, 1));
    return cost;
}

} // namespace bench
