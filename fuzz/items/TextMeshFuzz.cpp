// The 3D text mesh from any text: the first byte picks the pixel size, the rest is UTF-8
// of which the first 64 code points are built. Whatever the glyphs, the solid is whole
// prisms of finite numbers, flat on its two faces, with unit or zero normals.
#include "../editor/FuzzApplication.h"
#include "TextMeshBuilder.h"

#include <QFont>
#include <QString>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kMaxCodePoints = 64;
constexpr float kDepth = 2.0f;

QString firstCodePoints(const uint8_t* data, size_t size)
{
    const QVector<uint> codePoints = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).toUcs4();
    return QString::fromUcs4(codePoints.constData(), std::min(int(codePoints.size()), kMaxCodePoints));
}

bool wholeFiniteSolid(const QVector<float>& data)
{
    if (data.size() % TextMeshBuilder::kFloatsPerSourceTriangle != 0)
        return false;
    for (int i = 0; i < data.size(); i += TextMeshBuilder::kFloatsPerVertex) {
        for (int k = 0; k < TextMeshBuilder::kFloatsPerVertex; ++k) {
            if (!std::isfinite(data[i + k]))
                return false;
        }
        const float z = data[i + 2];
        if (z != 0.0f && z != kDepth)
            return false;
        const float length = std::sqrt(data[i + 3] * data[i + 3] + data[i + 4] * data[i + 4] + data[i + 5] * data[i + 5]);
        if (length != 0.0f && std::fabs(length - 1.0f) > 1e-4f)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    ensureFuzzApplication();
    TextMeshBuilder builder;
    QFont font = builder.font();
    font.setPixelSize(1 + data[0]);
    builder.setFont(font);
    builder.setExtrusionDepth(kDepth);
    builder.build(firstCodePoints(data + 1, size - 1));
    if (!wholeFiniteSolid(builder.vertexData()))
        __builtin_trap();
    return 0;
}
