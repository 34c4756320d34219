#include "look_alike_input.h"

#include "design.h"
#include "look_alikes.h"

#include <QLineEdit>

// Character by character, so that nothing outside the table (half of a
// surrogate pair still being typed, say) passes through a conversion.
QString MapLookAlikes(const QString& text)
{
    QString mapped = text;
    for (QChar& character : mapped) {
        if (character.unicode() >= 0x80 && !character.isSurrogate()) {
            character = Q(MapLookAlikes(S(QString(character)))).at(0);
        }
    }
    return mapped;
}

// Every pair maps one UTF-16 unit onto one, so the cursor stays where it was.
QValidator::State LookAlikeValidator::validate(QString& input, int&) const
{
    input = MapLookAlikes(input);
    return Acceptable;
}

void MapLookAlikesIn(QLineEdit* box)
{
    box->setValidator(new LookAlikeValidator(box));
}
