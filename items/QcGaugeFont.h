#pragma once

#include <QFont>

// The dial's bold text font. "Meiryo UI" is named first; where it is missing the font
// system's fallback takes its place.
class QcGaugeFont
{
public:
    static QFont make(qreal pointSize);
};
