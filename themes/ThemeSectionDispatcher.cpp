/*
 * Routes section payloads to the providers that own them and keeps nothing between calls. Both
 * passes walk the same content.sections list from the start and pick blocks by tag, so together
 * they hand a block over at most once. Both find the receiver through providerFor, a linear scan
 * that gives null when no provider matches.
 */
#include "ThemeSectionDispatcher.h"

#include "ThemeSectionProvider.h"
#include "ThemeSectionTag.h"

void ThemeSectionDispatcher::dispatch(const ThemeFileContent& content,
                                      const QList<ThemeSectionProvider*>& providers,
                                      const ThemeLoadContext& context)
{
    runBackgroundPass(content, providers, context);
    runOtherPass(content, providers, context);
}

void ThemeSectionDispatcher::runBackgroundPass(const ThemeFileContent& content,
                                               const QList<ThemeSectionProvider*>& providers,
                                               const ThemeLoadContext& context)
{
    ThemeSectionProvider* background = providerFor(providers, ThemeSectionTag::kBackground);
    // Ends only this pass; dispatch still goes on to the other sections.
    if (!background)
        return;
    for (const ThemeSectionBlock& block : content.sections) {
        if (block.tag == ThemeSectionTag::kBackground)
            background->loadSection(block.payload, context);
    }
}

void ThemeSectionDispatcher::runOtherPass(const ThemeFileContent& content,
                                          const QList<ThemeSectionProvider*>& providers,
                                          const ThemeLoadContext& context)
{
    for (const ThemeSectionBlock& block : content.sections) {
        // The background tag is itself a known one, so without the first test its blocks would be
        // loaded twice. With tags 129, 144, 130 in the file, the first pass loads 144 and this one
        // loads 129, then 130.
        if (block.tag == ThemeSectionTag::kBackground || !ThemeSectionTag::isKnown(block.tag))
            continue;
        if (ThemeSectionProvider* provider = providerFor(providers, block.tag))
            provider->loadSection(block.payload, context);
    }
}

ThemeSectionProvider* ThemeSectionDispatcher::providerFor(const QList<ThemeSectionProvider*>& providers,
                                                          int tag)
{
    for (ThemeSectionProvider* provider : providers) {
        // Null entries are passed over. If two providers report the same tag, the earlier one in
        // the list gets the payload.
        if (provider && provider->sectionTag() == tag)
            return provider;
    }
    return nullptr;
}
