#pragma once
#include <QString>

// A supplier's authorised NF-e of pItens items for the company of CNPJ pDestinatario
// (digits), billed in pDuplicatas duplicates of equal value (none: no billing group),
// written into pPasta (NFeFornecedorTeste.h); its path. (Its own unit: the
// document model's headers and the screens' both name a TModal.)
QString GravarDocumentoFornecedor(const QString &pPasta, const QString &pDestinatario, int pItens,
                                  int pDuplicatas = 0);
