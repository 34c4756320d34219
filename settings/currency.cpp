// The currency word: the yen words all become "円"; any other word is kept
// as typed and shown after the goal and the total.
#include "form1.h"
#include "form2.h"

#include "currency_words.h"
#include "design.h"

void Form2::Combo3_Change()
{
    const QString word = Combo3->currentText();
    const QString unit = IsYenWord(word) ? QStringLiteral("円") : word;
    Label8->setCaption(unit + QStringLiteral("以内におさえるぞ！"));
    main.ShowTotalCaption(TotalCaption(word));
    ledger.CurrencyText = S(unit);
}
