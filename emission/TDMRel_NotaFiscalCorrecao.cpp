/*
 * Prints a correction letter by handing its ID and that of its invoice to the XML-based DANFE
 * report. All three outputs pass through NotaDaCarta first, so a letter that is missing or not
 * sent raises an error before anything is drawn.
 */
#include "emission/TDMRel_NotaFiscalCorrecao.h"

#include <QFile>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TPZ_Sistema.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "uT_TipoComumException.h"

qint32 TDMRel_NotaFiscalCorrecao::NotaDaCarta()
{
    const std::vector<Variant> v =
        Transaction()->AbsDataBase()->GetLookup(Variant(FNotaFiscalCorrecaoID), S("ID"), S("NOTA_FISCAL_CORRECAO"),
                                                {S("FK_NOTA_FISCAL"), S("STATUS")}, QString(), nullptr, false);
    // The size is tested first because a lookup without a result may hold no elements to index.
    if (v.size() < 2 || Vazio(v[0]))
        throw TExceptionValidacao(S("Erro na consulta, Correção não encontrada!"));
    // Status 1 is the only one accepted; null counts as not sent.
    if (Vazio(v[1]) || v[1].AsInteger() != 1)
        throw TExceptionValidacao(S("A Carta de Correção ainda não foi enviada: não há evento registrado para imprimir."));
    return v[0].AsInteger();
}

void TDMRel_NotaFiscalCorrecao::Gerar()
{
    // An empty name leaves the choice of printer to the default.
    GerarPDV(QString());
}

void TDMRel_NotaFiscalCorrecao::GerarPDV(const QString &pPrinter)
{
    TDMRel_NotaFiscalEletronicaDanfeXML r(nullptr, Transaction()->AbsDataBase());
    r.SetNotaFiscalID(NotaDaCarta());
    r.SetNotaFiscalCorrecaoID(FNotaFiscalCorrecaoID);
    r.Gerar(pPrinter, true, NfeXmlTp_EmissaoPropriaCartaCorrecao);
}

QString TDMRel_NotaFiscalCorrecao::GerarPDF()
{
    TDMRel_NotaFiscalEletronicaDanfeXML r(nullptr, Transaction()->AbsDataBase());
    r.SetNotaFiscalID(NotaDaCarta());
    r.SetNotaFiscalCorrecaoID(FNotaFiscalCorrecaoID);
    const QString lGerado = r.GerarPDF(NfeXmlTp_EmissaoPropriaCartaCorrecao);
    const QString lArquivo = TPZ_Sistema::GetTempDir() + S("CartaCorrecao_") + QString::number(FNotaFiscalCorrecaoID)
                             + S(".pdf");
    // QFile::rename does not overwrite, so a PDF left from an earlier run of the same letter must
    // go first. If it cannot be removed, the rename fails and the error below is raised.
    QFile::remove(lArquivo);
    if (!QFile::rename(lGerado, lArquivo))
        throw TExceptionErroInterno(S("Não foi possível gravar o arquivo ") + lArquivo);
    return lArquivo;
}
