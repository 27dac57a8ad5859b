#include "ThemeMediaNames.h"

#include "ThemeMediaFile.h"

#include <QFileInfo>

void ThemeMediaNames::keep(const QString& fileName, const QString& resFolder)
{
    m_given.insert(fileName, QFileInfo(resFolder + QLatin1Char('/') + fileName).canonicalFilePath());
}

QString ThemeMediaNames::nameFor(const QString& source)
{
    const QString canonical = QFileInfo(source).canonicalFilePath();
    if (!canonical.isEmpty()) {
        for (auto given = m_given.constBegin(); given != m_given.constEnd(); ++given) {
            if (given.value() == canonical)
                return given.key();
        }
    }
    const QString name = ThemeMediaFile::freeName(QFileInfo(source).fileName(),
                                                  [this](const QString& taken) { return m_given.contains(taken); });
    m_given.insert(name, canonical);
    return name;
}
