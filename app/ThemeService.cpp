/*
 * Gives the base class its one default answer, the themes folder; subclasses supply the rest.
 */
#include "ThemeService.h"

#include "AppPaths.h"

ThemeService::ThemeService(QObject* parent) : QObject(parent) {}

ThemeService::~ThemeService() = default;

QString ThemeService::themesRoot() const
{
    return AppPaths::dataPath(QStringLiteral("themes"));
}
