/*
 * Keeps the first amount and its sign key in the Calculator between two key presses; CompletedText
 * only reads that state, so EndOperation has to be called separately.
 */
#include "calculator.h"

#include "numbers.h"

bool OperationPending(const Calculator& calculator)
{
    return calculator.PlusPending != 0 || calculator.MinusPending != 0;
}

std::string CompletedText(const Calculator& calculator, std::string_view shown)
{
    const double second = StrictNumber(shown).value_or(LeadingNumber(shown));
    return NumberText(second + static_cast<double>(calculator.PendingOperand));
}

void StartOperation(Calculator& calculator, Operation operation, std::string_view shown)
{
    const bool plus = operation == Operation::Plus;
    // One flag is set and the other cleared, so a new operation replaces a waiting one.
    calculator.PlusPending = plus ? True : False;
    calculator.MinusPending = plus ? False : True;
    calculator.PendingOperand = static_cast<Single>(LeadingNumber(shown));
}

void EndOperation(Calculator& calculator)
{
    calculator.PlusPending = False;
    calculator.MinusPending = False;
}
