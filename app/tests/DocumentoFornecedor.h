#pragma once
#include <QString>

// A supplier's authorised NF-e of pItens items for the company of CNPJ pDestinatario
// (digits), written into pPasta (NFeFornecedorTeste.h); its path. (Its own unit: the
// document model's headers and the screens' both name a TModal.)
QString GravarDocumentoFornecedor(const QString &pPasta, const QString &pDestinatario, int pItens);
