#pragma once

#include "ThemeService.h"

// Stands in for the theme library while the program has none: the lists stay empty, no
// theme is loaded or reset, no file is removed and nothing is downloaded; each request
// is logged as not carried out. GUI thread.
class UnavailableThemeService : public ThemeService
{
    Q_OBJECT
public:
    using ThemeService::ThemeService;

    void loadOfficialList(const QString& dir, int width, int height) override;
    void loadPersonalList(const QString& dir, int width, int height) override;
    QString firstOfficialThemePath() const override;
    void clearThemeLists() override;
    void loadTheme(DispScene* scene, const QString& themeFile) override;
    void resetTheme(DispScene* scene) override;
    void removeLooseFiles(const QString& resolutionDir) override;
    void requestThemeInfo(int width, int height) override;
};
