#pragma once

#include <QCoreApplication>
#include <QString>

// The theme library's messages are the home page's texts: they are translated in the
// home page's context, whichever of the library's files shows them.
namespace HomePageText {

inline const char* const kContext = "DispHomePage";

inline QString homeText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace HomePageText
