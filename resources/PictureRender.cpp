// Renders the program's pictures from their SVG drawings at build time.
//
//   picture_render MANIFEST
//
// Each line of the manifest reads "<drawing.svg>|<picture.png>|<plain|pressed>". A picture
// takes the drawing's own width and height; beside it "<picture>@2x.png" is the same
// drawing at twice that, which Qt and the picture cache take on a screen scaled to 150 %
// or more, so a scaled window shows sharp pictures instead of enlarged pixels. "pressed"
// draws the same picture in the window's highlight colour: every use of the line colour
// becomes the highlight colour, so a button's pressed picture needs no drawing of its own.
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

const QByteArray kLineColour = "#d6d6d6";
const QByteArray kHighlightColour = "#b39654";

// The picture of a scale beside the plain one, named as Qt looks for it.
QString scaledPath(const QString& picturePath, int scale)
{
    if (scale == 1)
        return picturePath;
    QString path = picturePath;
    return path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
}

bool write(QSvgRenderer& renderer, const QString& picturePath, int scale)
{
    const QSize size = renderer.defaultSize() * scale;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    const QString path = scaledPath(picturePath, scale);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "picture_render: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool render(const QString& drawingPath, const QString& picturePath, bool pressed)
{
    QFile drawing(drawingPath);
    if (!drawing.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "picture_render: cannot read %s\n", qPrintable(drawingPath));
        return false;
    }
    QByteArray text = drawing.readAll();
    if (pressed)
        text.replace(kLineColour, kHighlightColour);
    QSvgRenderer renderer(text);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "picture_render: %s is no drawing with a size\n", qPrintable(drawingPath));
        return false;
    }
    return write(renderer, picturePath, 1) && write(renderer, picturePath, 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_render MANIFEST\n");
        return 2;
    }
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "picture_render: cannot read %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 3) {
            std::fprintf(stderr, "picture_render: bad manifest line: %s\n", qPrintable(line));
            ++failures;
            continue;
        }
        if (!render(fields[0], fields[1], fields[2] == QLatin1String("pressed")))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
