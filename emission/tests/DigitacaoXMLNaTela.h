#pragma once
// The key-entry dialog driven as the operator does (DigitacaoXMLNaTela_test.cpp), kept apart
// from the fiscal component's headers, whose event types the widgets name alike.
#include <QString>

class TMov_NotaFiscal;

namespace DigitacaoXMLNaTela {
// Typed into the dialog and "Concluir"; the error raised, or empty.
QString Digitar(TMov_NotaFiscal *pNota, const char *pChave, const char *pProtocolo, const char *pData);
// What the dialog shows when it opens: "key|protocol".
QString Aberto(TMov_NotaFiscal *pNota);
// The key field after pTexto was typed key by key.
QString ChaveTeclada(TMov_NotaFiscal *pNota, const QString &pTexto);
}  // namespace DigitacaoXMLNaTela
