// The small plus and minus calculator of the amount boxes, as arithmetic on
// what a box shows. The window owns the keys, the boxes and the focus: it
// hands the text of the box a key was pressed in to these functions and
// writes back the text they give. The state itself is the window's
// Calculator (ledger.h), one for all boxes.
#pragma once

#include "ledger.h"

#include <string>
#include <string_view>

enum class Operation { Plus, Minus };

// Whether a plus or a minus waits for its second operand.
bool OperationPending(const Calculator& calculator);

// The text a box shows once the waiting operation is completed with the
// second operand the box holds: the sum, added in double precision. The sign
// of the second operand is the one typed into the box, so one addition
// serves plus and minus. A box that holds no number (emptied again, a lone
// sign) counts as what it leads with, 0 when nothing, so the first amount is
// never lost.
std::string CompletedText(const Calculator& calculator, std::string_view shown);

// Plus or minus pressed over a box that shows shown: its leading number
// waits, kept in single precision, and the box is then emptied by the window.
void StartOperation(Calculator& calculator, Operation operation, std::string_view shown);

// Back to idle after a completion that ends the operation. The waiting
// operand is left as it was; only New resets it.
void EndOperation(Calculator& calculator);
