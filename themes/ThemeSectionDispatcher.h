#pragma once

#include "ThemeFileContent.h"
#include "ThemeLoadContext.h"

#include <QList>

class ThemeSectionProvider;

// Hands a theme file's sections to their panels in two passes: first only the background
// (it sizes the canvas for the rotation and decides whether the capture area is shown),
// then every other known section in file order. Unknown tags, and tags with no provider,
// are skipped. Every occurrence of a tag is handed over.
// GUI thread.
class ThemeSectionDispatcher
{
public:
    static void dispatch(const ThemeFileContent& content, const QList<ThemeSectionProvider*>& providers,
                         const ThemeLoadContext& context);

    static void runBackgroundPass(const ThemeFileContent& content,
                                  const QList<ThemeSectionProvider*>& providers,
                                  const ThemeLoadContext& context);
    static void runOtherPass(const ThemeFileContent& content, const QList<ThemeSectionProvider*>& providers,
                             const ThemeLoadContext& context);

    // The provider of that tag, or null.
    static ThemeSectionProvider* providerFor(const QList<ThemeSectionProvider*>& providers, int tag);
};
