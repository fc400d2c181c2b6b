#pragma once

// Puts the sales rules behind the order model's hooks: discounts and their
// limits, flex checks and the settlement debit, promotion texts, price-table
// switches and repeated products. The start path calls it once.
void InstalarRegrasVenda();
