/*
 * Rewrites full-width digits and signs one UTF-16 unit for one, so a cursor position in the text
 * stays valid.
 */
#include "half_width.h"

QString HalfWidthNumberText(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９') {
            // For example, ３ lies 3 above ０ and becomes 3.
            c = QChar(u'0' + (u - u'０'));
        } else if (u == u'＋') {
            c = QChar(u'+');
        } else if (u == u'－') {
            c = QChar(u'-');
        } else if (u == u'．') {
            c = QChar(u'.');
        }
    }
    return result;
}

QValidator::State HalfWidthValidator::validate(QString& input, int&) const
{
    input = HalfWidthNumberText(input);
    return Acceptable;
}
