#pragma once
#include <QtGlobal>

#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

class TMov_NotaFiscalItemExportacao;

// "Detalhamento de Exportação": the export rows of the current invoice item
// (drawback, export registration, the access key of the NF-e the goods came
// with, quantity exported), one at a time. What is posted reaches the database
// with the invoice; leaving a row in edit is refused without a message.
class TfMov_NotaFiscalItemExportacao : public TfMov_NotaFiscalItemDetalheLista {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalItemExportacao(TComponent *aOwner,
                                            TMov_NotaFiscalItemExportacao *pNotaItemExportacao = nullptr);

private:
    TMov_NotaFiscalItemExportacao *FCadastro;
};
