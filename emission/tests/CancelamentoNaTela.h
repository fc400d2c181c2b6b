#pragma once
// The cancellation screen driven as the operator does (CancelamentoNaTela_test.cpp), kept apart
// from the fiscal component's headers, whose event types the widgets name alike.
#include <QString>
#include <QtGlobal>

namespace CancelamentoNaTela {
// The screen opened on an invoice as the invoice screen opens it: "<rows>:<ticked>".
QString AbertaNaNota(qint32 pNota, int pModelo);
// "Cancelar Nota" with nothing ticked: the error raised.
QString CancelarSemMarcar();
// The justification typed and "Confirmar": what the dialog kept, "<aberta>" when it stayed open.
QString Justificar(const QString &pTexto);
// The file typed into the import field, its kind (0 NF-e, 1 SAT) and "Importar": the error
// raised, or empty, then "|" and what the field holds afterwards.
QString Importar(const QString &pArquivo, int pTipo);
}  // namespace CancelamentoNaTela
