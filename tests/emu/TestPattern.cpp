/*
 * Paints a numbered picture, reads the number back from a copy, and measures how far two pictures
 * differ. make paints gradients, then the block, then the number cells, so the cells stay
 * uncovered. readIndex relies on the same cell size and bit order: lowest bit leftmost, white for
 * 1.
 */
#include "TestPattern.h"

#include <QPainter>

#include <cmath>
#include <vector>

QImage TestPattern::make(const QSize& size, int frameNumber)
{
    QImage image(size, QImage::Format_ARGB32);
    const int shift = frameNumber * 6;
    const int width = qMax(0, size.width());
    const int height = qMax(0, size.height());
    // Red follows x, blue x + y: computed once per value, not per pixel, so the tests that
    // stream these frames spend their time on the code under test.
    std::vector<int> red(static_cast<size_t>(width));
    // The ramp wraps past its end: 320 wide with shift 6, x = 319 gives 325 * 255 / 320 = 258,
    // stored as 2.
    for (int x = 0; x < width; ++x)
        red[size_t(x)] = (x + shift) * 255 / qMax(1, width) % 256;
    std::vector<int> blue(static_cast<size_t>(width + height));
    for (int sum = 0; sum < width + height; ++sum)
        blue[size_t(sum)] = 128 + int(100 * std::sin((sum + shift) / 60.0));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int g = (y * 255) / qMax(1, height);
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(red[size_t(x)], g, blue[size_t(x + y)]);
    }
    QPainter painter(&image);
    const int block = qMin(size.width(), size.height()) / 4;
    // At least 1, because the block's position is taken modulo this value.
    const int travel = qMax(1, size.width() - block);
    painter.fillRect(QRect((frameNumber * 8) % travel, size.height() / 2 - block / 2, block, block),
                     QColor(30, 200, 60));
    // Bits above kIndexBits are dropped, so frame 4096 shows the same cells as frame 0.
    for (int bit = 0; bit < kIndexBits; ++bit) {
        const bool on = (frameNumber >> bit) & 1;
        painter.fillRect(QRect(bit * kCellPixels, 0, kCellPixels, kCellPixels), on ? Qt::white : Qt::black);
    }
    return image;
}

int TestPattern::readIndex(const QImage& image)
{
    if (image.width() < kIndexBits * kCellPixels || image.height() < kCellPixels)
        return -1;
    int index = 0;
    for (int bit = 0; bit < kIndexBits; ++bit) {
        int sum = 0;
        // Samples just the inner 16 x 16 pixels, so colour bleeding over a cell's edge cannot flip
        // its bit.
        for (int y = 8; y < kCellPixels - 8; ++y) {
            for (int x = 8; x < kCellPixels - 8; ++x)
                sum += qGray(image.pixel(bit * kCellPixels + x, y));
        }
        const int samples = (kCellPixels - 16) * (kCellPixels - 16);
        if (sum / samples > 128)
            index |= 1 << bit;
    }
    return index;
}

double TestPattern::psnr(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0.0;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double squared = 0.0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int dr = qRed(l[x]) - qRed(r[x]);
            const int dg = qGreen(l[x]) - qGreen(r[x]);
            const int db = qBlue(l[x]) - qBlue(r[x]);
            squared += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = squared / (3.0 * left.width() * left.height());
    // Identical pictures would divide by zero below.
    if (mse <= 0.0)
        return 99.0;
    // If every channel is off by 1, mse is 1 and the result about 48.1 dB.
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}
