#pragma once
#include <QString>

// A supplier's authorised NF-e of pItens items of CFOP 5102 for the company of CNPJ
// pDestinatario (digits), written into pPasta: the writer's sample, issued by
// 11.222.333/0001-81 and carried by 22.233.344/0001-83. Its path. (Its own unit: the
// document model's headers and the screens' both name a TModal.)
QString GravarDocumentoFornecedor(const QString &pPasta, const QString &pDestinatario, int pItens);
